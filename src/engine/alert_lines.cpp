#include "engine/alert_lines.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {
namespace {

constexpr char kLineBreak = '\n';
constexpr char kSpace = ' ';
constexpr char kFolderMark = '/';

// A part of a word must not end inside the bytes of one UTF-8 character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

std::size_t FirstCharacter(std::string_view word) {
  std::size_t end = 1;
  while (end < word.size() && !StartsCharacter(word[end])) ++end;
  return end;
}

// Fills lines one word at a time.
class Lines {
 public:
  Lines(int width, const TextMeasure& measure) : width_(width), measure_(measure) {}

  // An empty word stands for one more space between two words, as in the name of a folder.
  void Add(std::string_view word) {
    if (word.empty()) {
      if (!line_.empty()) ++gap_;
      return;
    }
    if (!line_.empty() && !Fits(word) && measure_(word) <= width_) Break();
    while (!Fits(word)) {
      const std::size_t part = LongestPart(word);
      if (part == 0 && !line_.empty()) {
        Break();
        continue;
      }
      // However narrow the line, each takes a character.
      const std::size_t taken = std::max(part, FirstCharacter(word));
      Take(word.substr(0, taken));
      word.remove_prefix(taken);
      if (word.empty()) return;
      Break();
    }
    Take(word);
  }

  void Break() {
    text_ += line_;
    text_ += kLineBreak;
    line_.clear();
    gap_ = 1;
  }

  std::string Text() const { return text_ + line_; }

 private:
  std::string Joined(std::string_view piece) const {
    return line_.empty() ? std::string(piece)
                         : line_ + std::string(gap_, kSpace) + std::string(piece);
  }

  void Take(std::string_view piece) {
    line_ = Joined(piece);
    gap_ = 1;
  }

  bool Fits(std::string_view piece) const { return measure_(Joined(piece)) <= width_; }

  // The most of the word that fits on the line, ending after a '/' if one can.
  std::size_t LongestPart(std::string_view word) const {
    std::size_t fitting = 0;
    std::size_t afterFolder = 0;
    for (std::size_t end = 1; end <= word.size(); ++end) {
      if (end < word.size() && !StartsCharacter(word[end])) continue;
      if (!Fits(word.substr(0, end))) break;
      fitting = end;
      if (word[end - 1] == kFolderMark) afterFolder = end;
    }
    return afterFolder > 0 ? afterFolder : fitting;
  }

  int width_;
  const TextMeasure& measure_;
  std::string text_;
  std::string line_;
  std::size_t gap_ = 1;  // The spaces before the next word on the line.
};

}  // namespace

std::string BreakIntoLines(std::string_view text, int width, const TextMeasure& measure) {
  Lines lines(width, measure);
  bool first = true;
  for (const auto paragraph : text | std::views::split(kLineBreak)) {
    if (!std::exchange(first, false)) lines.Break();
    for (const auto word : paragraph | std::views::split(kSpace)) {
      lines.Add(std::string_view(word.begin(), word.end()));
    }
  }
  return lines.Text();
}

}  // namespace engine
