// The main of a harness built without libFuzzer: runs every file named on the command line,
// or found in a folder named there, through the harness once.
#include <QDirIterator>
#include <QFileInfo>
#include <cstdio>

#include "FuzzSupport.h"

int main(int argc, char** argv) {
  int runs = 0;
  auto replay = [&](const QString& path) {
    const QByteArray bytes = fileBytes(path);
    std::fprintf(stderr, "%s\n", qPrintable(path));
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                           static_cast<size_t>(bytes.size()));
    ++runs;
  };
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (QFileInfo(arg).isDir()) {
      QDirIterator it(arg, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) replay(it.next());
    } else {
      replay(arg);
    }
  }
  std::printf("%d inputs replayed\n", runs);
  return runs > 0 ? 0 : 1;
}
