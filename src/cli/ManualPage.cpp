// velkor-cli-manual TEMPLATE PAGE: writes the manual page of velkor-cli, its option list made
// from the options' declarations. Run by the build.
#include <QFile>
#include <cstdio>

#include "cli/CliManual.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: velkor-cli-manual TEMPLATE PAGE\n", stderr);
    return 2;
  }
  QFile in(QString::fromLocal8Bit(argv[1]));
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "velkor-cli-manual: cannot open %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  const QByteArray page = manualPage(QString::fromUtf8(in.readAll())).toUtf8();
  return out.write(page) == page.size() && out.flush() ? 0 : 1;
}
