#include <gtest/gtest.h>

#include <string_view>

#include "base/TrimControl.h"

namespace {

using namespace std::literals;

QString text16(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(OutsideText, OneValueStaysOneLineAndNoControlCharacterPasses) {
  const struct {
    std::u16string_view text;
    std::u16string_view clean;
  } cases[] = {
      // Line breaks of every kind, and tabs, become blanks: the text keeps its words apart.
      {u"a\nb\r\nc"sv, u"a b  c"sv},
      {u"a\u2028b\u2029c\u0085d"sv, u"a b c d"sv},
      {u"a\tb\vc\fd"sv, u"a b c d"sv},
      // NUL, escape sequences, DEL, C1 controls and bidirectional overrides go.
      {u"a\u0000b"sv, u"ab"sv},
      {u"\u001b[31mred\u001b[0m"sv, u"[31mred[0m"sv},
      {u"a\u007fb\u009bc"sv, u"abc"sv},
      {u"evil\u202Egpj.exe"sv, u"evilgpj.exe"sv},
      {u"\u2066x\u2069\u200E\u200F\u061C"sv, u"x"sv},
      // Text, Cyrillic and blanks within it, stays as it is.
      {u"Кино \u00a0 Группа крови"sv, u"Кино \u00a0 Группа крови"sv},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cleanOutsideText(text16(c.text)), text16(c.clean)) << text16(c.text).toStdString();
  // A line or paragraph separator ends a line in a terminal and a file name as a line feed does.
  EXPECT_TRUE(isUnsafeControl(QChar(0x2028)));
  EXPECT_TRUE(isUnsafeControl(QChar(0x2029)));
}

}  // namespace
