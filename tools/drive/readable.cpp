#include "tools/drive/readable.h"

#include <fmt/format.h>

#include <array>
#include <cstdint>

namespace drive {
namespace {

constexpr std::size_t kLongestQuote = 40;
constexpr std::size_t kLongestStart = 160;
constexpr std::size_t kLongestEnd = 80;
constexpr std::string_view kCut = "...";

bool IsContinuation(unsigned char byte) { return (byte & 0xc0U) == 0x80U; }

// The length of the UTF-8 character at the start, or 0 if it does not start with one.
std::size_t CharacterLength(std::string_view text) {
  const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80U) return 1;
  // The lowest and highest second byte that each lead allows, which keeps out overlong forms,
  // surrogates and whatever lies past U+10FFFF.
  std::size_t length = 0;
  unsigned char low = 0x80U;
  unsigned char high = 0xbfU;
  if (lead >= 0xc2U && lead <= 0xdfU) {
    length = 2;
  } else if (lead >= 0xe0U && lead <= 0xefU) {
    length = 3;
    if (lead == 0xe0U) low = 0xa0U;
    if (lead == 0xedU) high = 0x9fU;
  } else if (lead >= 0xf0U && lead <= 0xf4U) {
    length = 4;
    if (lead == 0xf0U) low = 0x90U;
    if (lead == 0xf4U) high = 0x8fU;
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
  for (std::size_t at = 2; at < length; ++at) {
    if (!IsContinuation(byte(at))) return 0;
  }
  return length;
}

std::uint32_t CodePoint(std::string_view character) {
  constexpr std::array<unsigned, 5> kLeadBits{0, 0x7fU, 0x1fU, 0x0fU, 0x07U};
  std::uint32_t point = static_cast<unsigned char>(character[0]) & kLeadBits.at(character.size());
  for (const char byte : character.substr(1)) {
    point = (point << 6U) | (static_cast<unsigned char>(byte) & 0x3fU);
  }
  return point;
}

// The C1 controls steer some terminals as ESC does. The others show nothing, or turn round the
// text that follows them.
bool IsHidden(std::uint32_t point) {
  const auto within = [point](std::uint32_t low, std::uint32_t high) {
    return point >= low && point <= high;
  };
  return within(0x80, 0x9f) || within(0x200b, 0x200f) || within(0x2028, 0x202e) ||
         within(0x2060, 0x206f) || point == 0xfeff;
}

// Walks the text one shown unit at a time: a character, or a byte that is not one.
class Units {
 public:
  explicit Units(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }

  // Appends the next unit, as it is shown or as it is.
  void TakeInto(std::string& shown, bool escaped = true) {
    const std::size_t length = CharacterLength(rest_);
    const auto first = static_cast<unsigned char>(rest_[0]);
    const bool control = length == 0 || (length == 1 && (first < 0x20U || first == 0x7fU)) ||
                         (length > 1 && IsHidden(CodePoint(rest_.substr(0, length))));
    const std::size_t taken = length == 0 ? 1 : length;
    if (control && escaped) {
      for (std::size_t at = 0; at < taken; ++at) {
        shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(rest_[at]));
      }
    } else {
      shown += rest_.substr(0, taken);
    }
    rest_.remove_prefix(taken);
  }

  void Skip() {
    std::string ignored;
    TakeInto(ignored);
  }

 private:
  std::string_view rest_;
};

std::size_t CountUnits(std::string_view text) {
  std::size_t count = 0;
  for (Units units(text); !units.AtEnd(); units.Skip()) ++count;
  return count;
}

}  // namespace

std::string Quote(std::string_view text) {
  std::string shown = "'";
  Units units(text);
  // Escaped only once, with the whole message, so that no cut falls inside an escape.
  for (std::size_t count = 0; count < kLongestQuote && !units.AtEnd(); ++count) {
    units.TakeInto(shown, /*escaped=*/false);
  }
  if (!units.AtEnd()) shown += kCut;
  return shown + "'";
}

std::string Readable(std::string_view text) {
  const std::size_t count = CountUnits(text);
  const bool cut = count > kLongestStart + kLongestEnd;
  std::string shown;
  Units units(text);
  for (std::size_t at = 0; at < count; ++at) {
    if (cut && at >= kLongestStart && at < count - kLongestEnd) {
      if (at == kLongestStart) shown += kCut;
      units.Skip();
    } else {
      units.TakeInto(shown);
    }
  }
  return shown;
}

}  // namespace drive
