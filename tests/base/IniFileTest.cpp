#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/AppPaths.h"
#include "base/IniFile.h"
#include "base/Text1251.h"
#include "support/TestFiles.h"

namespace {

struct IniCase {
  const char* stored;  // the value as it stands in the file; nullptr: no such key
  int expected;
};

class IniFileTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path() const { return dir.filePath(QStringLiteral("velkor.ini")); }
};

TEST_F(IniFileTest, IntegersFollowTheWindowsRules) {
  const IniCase cases[] = {
      {"16", 16},         {"0x10", 16}, {"0X1f", 31},        {"-3", -3},    {" 7 ", 7},
      {"0x", 99},         {"abc", 99},  {"12abc", 99},       {"", 99},      {"1.5", 99},
      {"0xFFFFFFFF", -1}, {"0xZZ", 99}, {"99999999999", 99}, {nullptr, 99},
  };
  for (const IniCase& c : cases) {
    QByteArray file = "[VELKOR]\r\n";
    if (c.stored) file += QByteArray("Run=") + c.stored + "\r\n";
    ASSERT_TRUE(writeFileBytes(path(), file));
    EXPECT_EQ(IniFile(path()).readInteger(QStringLiteral("VELKOR"), QStringLiteral("Run"), 99),
              c.expected)
        << "stored: " << (c.stored ? c.stored : "(missing)");
  }
}

TEST_F(IniFileTest, BooleansAreIntegersAndNamesIgnoreCase) {
  ASSERT_TRUE(writeFileBytes(path(), "[velkor]\nwaveprocessing=0\nMp3Encoding=2\nX=yes\n"));
  IniFile ini(path());
  EXPECT_FALSE(ini.readBool(QStringLiteral("VELKOR"), QStringLiteral("WaveProcessing"), true));
  EXPECT_TRUE(ini.readBool(QStringLiteral("VELKOR"), QStringLiteral("Mp3Encoding"), false));
  EXPECT_TRUE(ini.readBool(QStringLiteral("VELKOR"), QStringLiteral("X"), true));
  EXPECT_FALSE(ini.readBool(QStringLiteral("VELKOR"), QStringLiteral("X"), false));
  EXPECT_TRUE(ini.readBool(QStringLiteral("Other"), QStringLiteral("Mp3Encoding"), true));
}

TEST_F(IniFileTest, MissingOrBinaryFilesGiveDefaults) {
  EXPECT_EQ(IniFile(path()).readInteger(QStringLiteral("VELKOR"), QStringLiteral("Run"), 0), 0);
  QByteArray junk;
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) & 0xFF);
  ASSERT_TRUE(writeFileBytes(path(), junk));
  IniFile ini(path());
  EXPECT_EQ(ini.readInteger(QStringLiteral("VELKOR"), QStringLiteral("Drive"), 5), 5);
  EXPECT_EQ(ini.readString(QStringLiteral("CDDB"), QStringLiteral("Server"), QStringLiteral("d")),
            QStringLiteral("d"));
}

TEST_F(IniFileTest, TextIsWindows1251AndCutAt2047) {
  const QString cyr = QStringLiteral("Исполнитель");
  ASSERT_TRUE(writeFileBytes(
      path(), "[A]\nName=" + toCp1251(cyr) + "\nLong=" + QByteArray(3000, 'x') + "\n"));
  IniFile ini(path());
  EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("Name"), {}), cyr);
  EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("Long"), {}).size(), 2047);

  ini.writeString(QStringLiteral("A"), QStringLiteral("Name"), QStringLiteral("Альбом"));
  EXPECT_TRUE(readFileBytes(path()).contains("Name=" + toCp1251(QStringLiteral("Альбом"))));
}

TEST_F(IniFileTest, WriteChangesOnlyItsKeyByteForByte) {
  const QByteArray before =
      "; my notes\r\n[VELKOR]\r\nRun = 4 \r\nDrive=1\r\n\r\n[CDDB]\r\nServer=x\r\n";
  ASSERT_TRUE(writeFileBytes(path(), before));
  IniFile ini(path());
  ini.writeInteger(QStringLiteral("velkor"), QStringLiteral("RUN"), 5);
  EXPECT_EQ(readFileBytes(path()),
            "; my notes\r\n[VELKOR]\r\nRun = 5 \r\nDrive=1\r\n\r\n[CDDB]\r\nServer=x\r\n");

  // A new key joins the end of its section; a new section goes at the end of the file.
  ini.writeBool(QStringLiteral("VELKOR"), QStringLiteral("Mp3Encoding"), true);
  ini.writeString(QStringLiteral("Other Config"), QStringLiteral("FileNameMethod"),
                  QStringLiteral("3"));
  EXPECT_EQ(readFileBytes(path()),
            "; my notes\r\n[VELKOR]\r\nRun = 5 \r\nDrive=1\r\nMp3Encoding=1\r\n\r\n[CDDB]\r\n"
            "Server=x\r\n[Other Config]\r\nFileNameMethod=3\r\n");
}

TEST_F(IniFileTest, NewFileAndFileWithoutFinalLineBreak) {
  IniFile ini(path());
  ini.writeInteger(QStringLiteral("VELKOR"), QStringLiteral("Run"), 1);
  ini.writeInteger(QStringLiteral("VELKOR"), QStringLiteral("Drive"), -1);
  EXPECT_EQ(readFileBytes(path()), "[VELKOR]\r\nRun=1\r\nDrive=-1\r\n");
  EXPECT_EQ(ini.readInteger(QStringLiteral("VELKOR"), QStringLiteral("Drive"), 0), -1);

  ASSERT_TRUE(writeFileBytes(path(), "[A]\nx=1"));
  ini.writeInteger(QStringLiteral("A"), QStringLiteral("y"), 2);
  EXPECT_EQ(readFileBytes(path()), "[A]\nx=1\ny=2\n");
}

TEST_F(IniFileTest, EachReadSeesWhatOthersWroteMeanwhile) {
  // The bytes are kept between reads, but never once the file changed under them: replaced
  // by another writer, edited in place to the same size, or removed.
  ASSERT_TRUE(writeFileBytes(path(), "[A]\r\nx=1\r\n"));
  const IniFile reader(path());
  EXPECT_EQ(reader.readInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 1);
  IniFile(path()).writeInteger(QStringLiteral("A"), QStringLiteral("x"), 2);
  EXPECT_EQ(reader.readInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 2);
  {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(f.size() - 3));
    ASSERT_EQ(f.write("3"), 1);
  }
  EXPECT_EQ(reader.readInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 3);
  ASSERT_TRUE(QFile::remove(path()));
  EXPECT_EQ(reader.readInteger(QStringLiteral("A"), QStringLiteral("x"), 0), 0);
}

TEST_F(IniFileTest, FifosAndHugeFilesAreUnreadableAndNeverOverwritten) {
  // A FIFO would block the open for ever; a file of several megabytes is no settings file.
  const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString huge = dir.filePath(QStringLiteral("huge.ini"));
  const QByteArray hugeBytes = "[VELKOR]\r\nRun=7\r\n" + QByteArray(2 * 1024 * 1024, '\n');
  ASSERT_TRUE(writeFileBytes(huge, hugeBytes));
  for (const QString& p : {fifo, huge}) {
    IniFile ini(p);
    EXPECT_EQ(ini.readInteger(QStringLiteral("VELKOR"), QStringLiteral("Run"), 3), 3)
        << p.toStdString();
    EXPECT_THROW(ini.writeInteger(QStringLiteral("VELKOR"), QStringLiteral("Run"), 2),
                 EIniFileError);
  }
  EXPECT_EQ(readFileBytes(huge), hugeBytes);
}

TEST_F(IniFileTest, RefusedWriteRaisesUnableToWrite) {
  // Root ignores permission bits, so the refusals here are ones no user can override: the
  // settings path is a folder, or its folder does not exist.
  const QString folder = dir.filePath(QStringLiteral("taken"));
  ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/inside")));
  IniFile ini(folder);
  try {
    ini.writeInteger(QStringLiteral("VELKOR"), QStringLiteral("Run"), 2);
    ADD_FAILURE() << "no error";
  } catch (const EIniFileError& e) {
    EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Unable to write to ") + folder);
  }
  EXPECT_TRUE(QDir(folder + QStringLiteral("/inside")).exists());

  IniFile missingFolder(dir.filePath(QStringLiteral("no/such/folder/velkor.ini")));
  EXPECT_THROW(missingFolder.writeInteger(QStringLiteral("A"), QStringLiteral("b"), 1),
               EIniFileError);
}

}  // namespace

// A file an editor saved as UTF-8 reads garbled as Windows-1251: its first line with UTF-8 text
// in a name or value is found, a Windows-1251 file (Cyrillic included) is not.
TEST_F(IniFileTest, Utf8TextIsFoundByItsLine) {
  const struct {
    QByteArray bytes;
    int line;
  } cases[] = {
      {"[Drive A]\r\nReadOffset=6\r\n", 0},
      {toCp1251(QStringLiteral("[Drive Образ диска]\nReadOffset=6\nDir=Музыка\n")), 0},
      {QStringLiteral("[VELKOR]\nRun=1\n[Drive Образ диска]\nReadOffset=6\n").toUtf8(), 3},
      {QStringLiteral("[Drive A]\nСмещение=6\n").toUtf8(), 2},
      {QStringLiteral("[Drive A]\nDir=/home/user/Музыка\n").toUtf8(), 2},
      {QStringLiteral("; заметка\n[Drive A]\n").toUtf8(), 0},  // a comment matters not
      {"[Drive \xC0\xC1]\n", 0},                               // high bytes that are no UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.toStdString());
    EXPECT_EQ(utf8LineOf(c.bytes), c.line);
  }
  ASSERT_TRUE(writeFileBytes(path(), cases[2].bytes));
  EXPECT_EQ(iniEncodingWarning(path()),
            QStringLiteral("Файл настроек %1 записан в кодировке UTF-8 (строка 3), а программа "
                           "читает его в Windows-1251: такие разделы, ключи и значения не "
                           "распознаются. Сохраните файл в кодировке Windows-1251.")
                .arg(QDir::toNativeSeparators(path())));
  ASSERT_TRUE(writeFileBytes(path(), cases[1].bytes));
  EXPECT_EQ(iniEncodingWarning(path()), QString());
  EXPECT_EQ(iniEncodingWarning(dir.filePath(QStringLiteral("missing.ini"))), QString());
}

TEST(AppPaths, SettingsFileBesideTheProgramOrInTheUsersFolder) {
  QTemporaryDir exe, config;
  const QString beside = exe.filePath(QStringLiteral("velkor.ini"));
  const QString personal = config.path() + QStringLiteral("/velkor.ini");
  // An installed program's folder cannot be written: the per-user folder takes the file.
  EXPECT_EQ(AppPaths::chooseSettingsFile(exe.path(), false, config.path()), personal);
  EXPECT_EQ(AppPaths::chooseSettingsFile(exe.path(), true, config.path()), beside);
  // A file already beside the program stays in use (portable copies), writable or not.
  ASSERT_TRUE(writeFileBytes(beside, "[VELKOR]\n"));
  EXPECT_EQ(AppPaths::chooseSettingsFile(exe.path(), false, config.path()), beside);
}
