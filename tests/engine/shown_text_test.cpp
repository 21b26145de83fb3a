#include "engine/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(ShownText, KeepsWhatShowsAndEscapesAllElseByteByByte) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain words, 1 + 2", "plain words, 1 + 2"},
      {"caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x99\x82", "caf\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x99\x82"},
      // A typed escape must not read as a real one.
      {"\\x1b and \x1b[2J", "\\\\x1b and \\x1b[2J"},
      {"a\0b\t\n\x7f"s, "a\\x00b\\x09\\x0a\\x7f"},
      {"\xc2\x9b"
       "1m \xc2\xa0",
       "\\xc2\\x9b1m \xc2\xa0"},
      // Format characters, which show nothing or turn the text round.
      {"\xc2\xad \xd8\x9c \xe2\x80\xae \xef\xbb\xbf \xf0\x91\x82\xbd",
       "\\xc2\\xad \\xd8\\x9c \\xe2\\x80\\xae \\xef\\xbb\\xbf \\xf0\\x91\\x82\\xbd"},
      {"\xe2\x80\xa8", "\\xe2\\x80\\xa8"},
      // The tags, from the first to the last.
      {"\xf3\xa0\x80\x80\xf3\xa0\x81\xbf", "\\xf3\\xa0\\x80\\x80\\xf3\\xa0\\x81\\xbf"},
      // Bytes of no character: lone, overlong, a surrogate, past U+10FFFF, cut short.
      {"\xff \x80 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80 \xe2\x82",
       "\\xff \\x80 \\xc0\\xaf \\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xe2\\x82"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Escaped(text), shown) << shown;
}

TEST(ShownText, AUnitIsACharacterOrAByteOfNone) {
  EXPECT_EQ(FirstUnitLength(""), 0);
  EXPECT_EQ(FirstUnitLength("ab"), 1);
  EXPECT_EQ(FirstUnitLength("\xe6\x97\xa5x"), 3);
  EXPECT_EQ(FirstUnitLength("\xe6\x97x"), 1);
}

TEST(ShownText, TextIsShortenedBetweenCharacters) {
  EXPECT_EQ(Shortened("caf\xc3\xa9s", 4), "caf\xc3\xa9...");
  EXPECT_EQ(Shortened("caf\xc3\xa9", 4), "caf\xc3\xa9");
  EXPECT_EQ(Shortened("\xff\xfe", 1), "\xff...");
  EXPECT_EQ(Shortened("", 0), "");
}

}  // namespace
}  // namespace engine
