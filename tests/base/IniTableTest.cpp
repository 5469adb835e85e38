/*
 * Checks a table that binds the keys of a settings section to the fields of a struct, so that one
 * list serves both reading and writing. A field falls back to its default when its key is missing
 * or refused, and writing goes in table order, passing over read-only keys. The tests compare
 * whole Sample values after read() and the file's bytes after write().
 */
#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <ostream>

#include "base/IniTable.h"
#include "support/TestFiles.h"

namespace {

// A section with one key of each kind the settings modules use.
struct Sample {
  bool On = false;
  int Level = 5;  // brought into 0..9
  int Count = 3;  // 1 to 4, anything else refused
  QString Name = QStringLiteral("x");
  QString Alias;   // defaults to Name
  int Hidden = 7;  // read only
  bool operator==(const Sample&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Sample's namespace.
void PrintTo(const Sample& s, std::ostream* os) {
  *os << s.On << ' ' << s.Level << ' ' << s.Count << " \"" << s.Name.toStdString() << "\" \""
      << s.Alias.toStdString() << "\" " << s.Hidden;
}

bool parseCount(const QString& text, int& value) {
  int n = 0;
  if (!parseIniInteger(text, n) || n < 1 || n > 4) return false;
  value = n;
  return true;
}

const IniTable<Sample> kKeys = {
    iniBool(QStringLiteral("On"), &Sample::On),
    iniInt(QStringLiteral("Level"), &Sample::Level, {.low = 0, .high = 9}),
    iniInt(QStringLiteral("Count"), &Sample::Count, {.parse = parseCount}),
    iniText(QStringLiteral("Name"), &Sample::Name),
    iniText(QStringLiteral("Alias"), &Sample::Alias, [](const Sample& s) { return s.Name; }),
    readOnly(iniInt(QStringLiteral("Hidden"), &Sample::Hidden)),
};

const QString kSection = QStringLiteral("S");

class IniTableTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path() const { return dir.filePath(QStringLiteral("velkor.ini")); }
};

TEST_F(IniTableTest, MissingBadAndOutOfRangeValues) {
  struct Case {
    const char* keys;  // the section's lines
    Sample expected;
  };
  // Level=12 is brought to 9, and so is 0x10, that is 16, while Count=5 is refused and stays 3. A
  // present but empty Name stays empty; a missing Alias follows the Name just read.
  const Case cases[] = {
      {"", {false, 5, 3, "x", "x", 7}},
      {"On=2\nLevel=12\nCount=4\nName=y\nHidden=1\n", {true, 9, 4, "y", "y", 1}},
      {"On=0x1\nLevel=-3\nCount=5\nName=\nAlias=z\n", {true, 0, 3, "", "z", 7}},
      {"On=yes\nLevel=0x10\nCount=0\n", {false, 9, 3, "x", "x", 7}},
      {"On=1\nLevel=abc\nCount= 2 \nHidden=x\n", {true, 5, 2, "x", "x", 7}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writeFileBytes(path(), QByteArray("[S]\n") + c.keys));
    EXPECT_EQ(kKeys.read(IniFile(path()), kSection), c.expected) << c.keys;
  }
}

TEST_F(IniTableTest, WritesInTableOrderBooleansAsDigitsAndReadsBack) {
  IniFile ini(path());
  const Sample sample{true, 8, 2, QStringLiteral("Имя"), QStringLiteral("a b"), 1};
  kKeys.write(ini, kSection, sample);
  EXPECT_EQ(readFileBytes(path()),
            "[S]\r\nOn=1\r\nLevel=8\r\nCount=2\r\nName=\xC8\xEC\xFF\r\nAlias=a b\r\n");
  Sample back = sample;
  back.Hidden = Sample().Hidden;  // never written
  EXPECT_EQ(kKeys.read(ini, kSection), back);

  // Alias is written with an empty value, so its key exists and reads back empty; were the key
  // missing, it would read back as Name, "x".
  kKeys.write(ini, kSection, Sample{});
  EXPECT_EQ(readFileBytes(path()), "[S]\r\nOn=0\r\nLevel=5\r\nCount=3\r\nName=x\r\nAlias=\r\n");
  EXPECT_EQ(kKeys.read(ini, kSection), Sample{});
}

}  // namespace
