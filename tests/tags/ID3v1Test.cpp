#include <gtest/gtest.h>

#include <QString>

#include "tags/ID3v1.h"

TEST(GenreNames, TableKeepsItsIndicesAndSpelling) {
  const std::pair<int, const char*> cases[] = {
      {0, "Blues"},           {12, "Other"},     {17, "Rock"},
      {67, "Psychadelic"},    {92, "Progessive Rock"},
      {123, "A capella"},     {147, "Synthpop"},
  };
  for (const auto& [index, name] : cases) EXPECT_STREQ(GenreNames[index], name) << index;
}

TEST(GenreNames, LookupIgnoresLetterCaseAndFallsBackToOther) {
  const std::pair<const char*, int> cases[] = {
      {"rock", 17},  {"ROCK", 17},          {"Rock", 17},   {"synthpop", 147},
      {"blues", 0},  {"r&b", 14},           {"Rock ", 12},  {"", 12},
      {"Polka!", 12}, {"Трэш", 12},
  };
  for (const auto& [text, index] : cases) EXPECT_EQ(GenreIndex(QString::fromUtf8(text)), index) << text;
  // Every name finds itself: no two entries are equal without regard to case.
  for (int i = 0; i < GenreCount; ++i) EXPECT_EQ(GenreIndex(QString::fromLatin1(GenreNames[i])), i);
}
