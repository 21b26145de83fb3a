#include "tools/drive/readable.h"

#include <fmt/format.h>

#include "engine/shown_text.h"

namespace drive {
namespace {

constexpr std::size_t kLongestQuote = 40;
constexpr std::size_t kLongestStart = 160;
constexpr std::size_t kLongestEnd = 80;
constexpr std::string_view kCut = "...";

// Where the text is cut after that many units that are shown as one, or its length if it has fewer.
std::size_t AfterUnits(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (; count > 0 && at < text.size(); --count) at += engine::FirstUnitLength(text.substr(at));
  return at;
}

std::size_t CountUnits(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) {
    at += engine::FirstUnitLength(text.substr(at));
  }
  return count;
}

}  // namespace

std::string Quote(std::string_view text) {
  // Escaped only once, with the whole message, so that no cut falls inside an escape.
  const std::size_t cut = AfterUnits(text, kLongestQuote);
  return fmt::format("'{}{}'", text.substr(0, cut), cut < text.size() ? kCut : "");
}

std::string Readable(std::string_view text) {
  const std::size_t count = CountUnits(text);
  if (count <= kLongestStart + kLongestEnd) return engine::Escaped(text);
  return fmt::format("{}{}{}", engine::Escaped(text.substr(0, AfterUnits(text, kLongestStart))),
                     kCut, engine::Escaped(text.substr(AfterUnits(text, count - kLongestEnd))));
}

}  // namespace drive
