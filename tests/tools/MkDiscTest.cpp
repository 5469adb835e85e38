// velkor-mkdisc as its users meet it: help, version, faults and the image it writes.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/TestFiles.h"

namespace {

struct MkDiscRun {
  int exitCode = -1;
  QString out, err;
};

MkDiscRun mkdisc(const QStringList& args) {
  QProcess p;
  p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velkor-mkdisc"), args);
  p.waitForFinished(60000);
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromLocal8Bit(p.readAllStandardOutput()),
          QString::fromLocal8Bit(p.readAllStandardError())};
}

}  // namespace

TEST(MkDisc, HelpAndVersionOnStdoutFaultsInRussianOnStderr) {
  QTemporaryDir dir;
  const QString cue = dir.filePath(QStringLiteral("x.cue"));
  const QString whole = dir.filePath(QStringLiteral("whole.raw"));
  const QString cut = dir.filePath(QStringLiteral("cut.raw"));
  ASSERT_TRUE(writeFileBytes(whole, QByteArray(44100 * 4, '\1')));
  ASSERT_TRUE(writeFileBytes(cut, QByteArray(44100 * 4 + 2, '\1')));
  const struct {
    QStringList args;
    int exitCode;
    const char* out;  // a part of stdout
    const char* err;  // a part of stderr; empty: stderr stays empty
  } cases[] = {
      {{QStringLiteral("--help")}, 0, "velkor-mkdisc --demo OUT.cue", ""},
      {{QStringLiteral("-h")}, 0, "использование:", ""},
      {{QStringLiteral("--version")}, 0, "velkor-mkdisc 1.", ""},
      {{}, 2, "", "velkor-mkdisc: нет параметров"},
      {{QStringLiteral("--version"), QStringLiteral("x")},
       2,
       "",
       "неверные параметры: --version x"},
      {{QStringLiteral("--frobnicate"), cue}, 2, "", "неверные параметры: --frobnicate"},
      {{cue, dir.filePath(QStringLiteral("nosuch.raw"))}, 1, "", "не читается файл"},
      {{cue, whole, cut}, 1, "", "cut.raw: не целое число сэмплов"},
  };
  for (const auto& c : cases) {
    const MkDiscRun r = mkdisc(c.args);
    const std::string what = c.args.join(u' ').toStdString();
    EXPECT_EQ(r.exitCode, c.exitCode) << what << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.out))) << what << r.out.toStdString();
    if (*c.err)
      EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.err))) << what << r.err.toStdString();
    else
      EXPECT_EQ(r.err, QString()) << what;
  }
  EXPECT_FALSE(QFileInfo::exists(cue)) << "nothing written for a refused track";
  EXPECT_EQ(mkdisc({cue, whole}).exitCode, 0);
  EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("x.bin"))).size(), 44100 * 4);
}
