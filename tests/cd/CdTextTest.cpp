#include <gtest/gtest.h>

#include "base/Text1251.h"
#include "cd/BASSCD.h"
#include "cd/CdText.h"
#include "support/TestFiles.h"

namespace {

// libcdio's reading of bytes: each byte as the ISO-8859-1 character, in UTF-8.
QByteArray asLibcdioGives(const QByteArray& bytes) { return QString::fromLatin1(bytes).toUtf8(); }

TEST(CdText, CueTextIsDecodedAsTheSheetMeantIt) {
  const struct {
    QByteArray fromLibcdio;
    const char* text;
  } cases[] = {
      {asLibcdioGives(QStringLiteral("Кино").toUtf8()), "Кино"},
      {asLibcdioGives(toCp1251(QStringLiteral("Группа крови"))), "Группа крови"},
      {asLibcdioGives("Plain ASCII"), "Plain ASCII"},
      // Text libcdio decoded itself (a real drive's) has characters past U+00FF: kept.
      {QStringLiteral("Ёлка").toUtf8(), "Ёлка"},
      {asLibcdioGives(" A\tB\x01 "), "A B"},
      {{}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decodeCueText(c.fromLibcdio), QString::fromUtf8(c.text)) << c.text;
}

TEST(CdText, AUtf8OrWindows1251SheetGivesTheSameText) {
  for (bool cp1251 : {false, true}) {
    TestDisc disc;
    ASSERT_TRUE(disc.make({{true, sinePcm(44100, 1000)}, {true, sinePcm(44100, 1000)}}));
    ASSERT_TRUE(addCdText(disc, cp1251));
    const CdText t = BASS_CD_GetCDText(0);
    EXPECT_EQ(t.performer, QStringLiteral("Кино")) << cp1251;
    EXPECT_EQ(t.title, QStringLiteral("Группа крови"));
    EXPECT_EQ(t.trackTitles, QStringList({"Группа крови", "Бошетунмай"}));
    EXPECT_EQ(t.trackPerformers, QStringList({"", "Кино и гости"}));
  }
  // A sheet without CD-Text has none, and no drive has none.
  TestDisc plain;
  ASSERT_TRUE(plain.make({{true, sinePcm(44100, 1000)}}));
  EXPECT_TRUE(BASS_CD_GetCDText(0).isEmpty());
  EXPECT_TRUE(BASS_CD_GetCDText(5).isEmpty());
}

}  // namespace
