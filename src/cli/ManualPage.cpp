// velkor-cli-manual LANGUAGE TEMPLATE PAGE: writes the manual page of velkor-cli in LANGUAGE
// ("ru" or "en"), its option list made from the options' declarations and translated by the
// program's catalogue of that language, around the page's TEMPLATE in that language. Run by
// the build.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "base/Translations.h"
#include "cli/CliManual.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: velkor-cli-manual LANGUAGE TEMPLATE PAGE\n", stderr);
    return 2;
  }
  QCoreApplication app(argc, argv);
  if (!installTranslations(app, QString::fromLatin1(argv[1]))) {
    std::fprintf(stderr, "velkor-cli-manual: no catalogue for %s\n", argv[1]);
    return 1;
  }
  QFile in(QString::fromLocal8Bit(argv[2]));
  QFile out(QString::fromLocal8Bit(argv[3]));
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "velkor-cli-manual: cannot open %s or %s\n", argv[2], argv[3]);
    return 1;
  }
  const QByteArray page = manualPage(QString::fromUtf8(in.readAll())).toUtf8();
  return out.write(page) == page.size() && out.flush() ? 0 : 1;
}
