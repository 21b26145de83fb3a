#include "engine/shown_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace engine {
namespace {

// The code points that steer a terminal or show nothing: the C0 and C1 controls (some terminals
// take a C1 control as ESC), Unicode's format characters (category Cf), which hide or turn round
// the text, the line and paragraph separators, and the whole block of tags.
constexpr std::array<std::pair<std::uint32_t, std::uint32_t>, 20> kHidden{{
    {0x00, 0x1f},       {0x7f, 0x9f},       {0xad, 0xad},       {0x600, 0x605},
    {0x61c, 0x61c},     {0x6dd, 0x6dd},     {0x70f, 0x70f},     {0x890, 0x891},
    {0x8e2, 0x8e2},     {0x180e, 0x180e},   {0x200b, 0x200f},   {0x2028, 0x202e},
    {0x2060, 0x206f},   {0xfeff, 0xfeff},   {0xfff9, 0xfffb},   {0x110bd, 0x110bd},
    {0x110cd, 0x110cd}, {0x13430, 0x1343f}, {0x1bca0, 0x1bca3}, {0x1d173, 0x1d17a},
}};
constexpr std::pair<std::uint32_t, std::uint32_t> kTags{0xe0000, 0xe007f};

bool IsHidden(std::uint32_t point) {
  const auto holds = [point](const auto& range) {
    return point >= range.first && point <= range.second;
  };
  return std::ranges::any_of(kHidden, holds) || holds(kTags);
}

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

void AppendShown(std::string& shown, std::string_view unit) {
  if (unit == "\\") {
    shown += "\\\\";
  } else if (CharacterLength(unit) == 0 || IsHidden(CodePoint(unit))) {
    for (const char byte : unit) {
      shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    }
  } else {
    shown += unit;
  }
}

}  // namespace

std::size_t FirstUnitLength(std::string_view text) {
  if (text.empty()) return 0;
  return std::max<std::size_t>(CharacterLength(text), 1);
}

std::string Shortened(std::string_view text, std::size_t units) {
  std::size_t at = 0;
  for (; units > 0 && at < text.size(); --units) at += FirstUnitLength(text.substr(at));
  return at == text.size() ? std::string(text) : std::string(text.substr(0, at)) + "...";
}

std::string Escaped(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const std::size_t length = FirstUnitLength(text);
    AppendShown(shown, text.substr(0, length));
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace engine
