/*
 * Converts between numbers and text, and does small text operations. Rounding goes through both
 * conversions, and cutting an id from its key reads the key with ReadNumber.
 */
#include "nerth/common/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace nerth {

std::string NumberText(double number) { return fmt::format("{:.14g}", number); }

std::optional<double> ReadNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;

  double number = 0;
  const auto [stop, error] = std::from_chars(text.data() + first, end, number);
  // Requiring the parse to stop at the end rejects "12px", and the finite test rejects "inf" and
  // "nan", which from_chars accepts.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters, because tolower is undefined for negative char values.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

double SetDecimalPrecision(double number, std::optional<int> decimals) {
  constexpr int kMostDecimals = 99;
  if (!decimals || *decimals < 0 || *decimals > kMostDecimals) return number;
  // Rounds by printing and reading back: 3.14159 with 2 decimals gives 3.14. Infinity and NaN do
  // not read back, so they are returned unchanged.
  return ReadNumber(fmt::format("{:.{}f}", number, *decimals)).value_or(number);
}

IdAndKey GetKeyFromID(std::string_view text, std::string_view separator) {
  const auto cut = text.find(separator);
  if (cut == std::string_view::npos) {
    throw std::invalid_argument(fmt::format("no '{}' in '{}'", separator, text));
  }
  // "door:7" cut at ":" gives id "door" and key 7; "door:x" gives the same id and no key.
  return {std::string(text.substr(0, cut)), ReadNumber(text.substr(cut + separator.size()))};
}

}  // namespace nerth
