/*
 * Checks how a message is broken into lines of a given width, which a callback measures. A table
 * fixes the exact result for small texts, and one long message is then tried at 200 widths for two
 * properties: no letter is lost and no line is too wide.
 */
#include "engine/alert_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>
#include <string>

namespace engine {
namespace {

// One unit a character, however many bytes it takes.
int Characters(std::string_view text) {
  // In UTF-8 the second and later bytes of a character start with the bits 10, so they are
  // skipped: é takes two bytes and counts as one.
  return static_cast<int>(std::ranges::count_if(
      text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

struct Case {
  std::string_view text;
  int width;
  std::string_view lines;
};

TEST(AlertLines, BreakAtSpacesAndBreakWhatIsLongerThanALine) {
  const Case cases[] = {
      {"", 10, ""},
      {"Saved.", 10, "Saved."},
      {"abc def", 7, "abc def"},
      {"the game starts afresh", 10, "the game\nstarts\nafresh"},
      {"  my  saves   here ", 20, "my  saves   here"},
      {"my  saves", 3, "my\nsav\nes"},
      {"one two\n\nthree\n", 5, "one\ntwo\n\nthree\n"},
      {"a bcdef", 5, "a\nbcdef"},
      {"abcdefghij", 4, "abcd\nefgh\nij"},
      {"kept as \"/home/someone/.local/share\".", 16,
       "kept as \"/home/\nsomeone/.local/\nshare\"."},
      {"in /a-folder-longer-than-a-line/x", 12, "in /\na-folder-lon\nger-than-a-l\nine/x"},
      {"ééééé", 2, "éé\néé\né"},
      {"ab cd", 0, "a\nb\nc\nd"},
  };
  // With width 3, "my  saves" first breaks at its spaces, which vanish, and then "saves" is cut
  // into "sav" and "es". Width 0 still puts one character on each line.
  for (const Case& c : cases) {
    EXPECT_EQ(BreakIntoLines(c.text, c.width, Characters), c.lines) << c.text << " in " << c.width;
  }
}

// A break may swallow spaces and adds newlines, so neither can be compared.
std::string Letters(std::string_view text) {
  std::string letters(text);
  std::erase_if(letters, [](char byte) { return byte == ' ' || byte == '\n'; });
  return letters;
}

TEST(AlertLines, KeepEveryCharacterOfARealMessageWithinTheWidth) {
  const std::string_view message =
      "Your saved progress in \"/home/someone-with-a-long-name/Documents/the saved games of this "
      "machine/Orvinal.NerthAPI\" cannot be read: permission denied. The game starts afresh.";
  for (int width = 1; width <= 200; ++width) {
    const std::string lines = BreakIntoLines(message, width, Characters);
    EXPECT_EQ(Letters(lines), Letters(message)) << width;
    for (const auto line : lines | std::views::split('\n')) {
      EXPECT_LE(Characters(std::string_view(line.begin(), line.end())), width) << lines;
    }
  }
}

}  // namespace
}  // namespace engine
