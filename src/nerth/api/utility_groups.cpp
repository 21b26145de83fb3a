#include "nerth/api/utility_groups.h"

#include <algorithm>
#include <cmath>

#include "nerth/common/strings.h"

namespace nerth {
namespace {

constexpr std::string_view kAlphabet =
    "qT7!mZ_c4R(xK9+bW2 hN.uE5@jA=yP8,dL)sG0?vO3*fV;kC6%nX-aI1&wS/eY:rB<oH>gU{tD}lQ|iM^zF~pJ#$";
static_assert(kAlphabet.size() == 89);

// The cycle has one place more than the alphabet, and what lands there is lost.
std::string Shifted(std::string_view text) {
  constexpr std::size_t kShift = 23;
  constexpr std::size_t kLongest = 999;
  std::string shifted;
  for (const char character : text.substr(0, kLongest)) {
    const std::size_t place = kAlphabet.find(character);
    if (place == std::string_view::npos) continue;
    shifted += kAlphabet.substr((place + kShift) % (kAlphabet.size() + 1), 1);
  }
  return shifted;
}

}  // namespace

std::string StringGroup::ToComma(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  constexpr std::size_t kGroup = 3;
  std::string result(text);
  const std::size_t first = text.find_first_of(kDigits);
  if (first == std::string_view::npos) return result;

  std::size_t end = std::min(text.find_first_not_of(kDigits, first), text.size());
  while (end > first + kGroup) result.insert(end -= kGroup, ",");
  return result;
}

std::string StringGroup::ToComma(double number) { return ToComma(NumberText(number)); }

std::optional<bool> ArrayGroup::Contains(const Value& a, const Value& b) {
  if (a.is_null() || b.is_null() || a == false || b == false) return std::nullopt;
  // A value that is no list iterates over itself.
  return std::find_first_of(a.begin(), a.end(), b.begin(), b.end()) != a.end();
}

double MathGroup::GetDistance(double a, double b) { return std::abs(a - b); }

double MathGroup::GetDistance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::optional<double> MathGroup::GetDistance(const Location& a, const Location& b) const {
  if (!a.x || !b.x) {
    log_("Math:GetDistance() Missing position tables");
    return std::nullopt;
  }
  if (!a.y || !b.y) return GetDistance(*a.x, *b.x);
  return std::hypot(*a.x - *b.x, *a.y - *b.y, a.z && b.z ? *a.z - *b.z : 0);
}

std::string_view CryptoGroup::GetVar() { return kAlphabet; }

std::string CryptoGroup::Encrypt(std::string_view text) {
  constexpr int kLengthFactor = 7;
  constexpr int kFilledLength = 128;
  std::string body = Shifted(text);
  std::ranges::reverse(body);

  const int length = static_cast<int>(body.size());
  for (int filled = length; filled < kFilledLength; ++filled) {
    const int place = random_.Between(0, length);
    if (place < std::ssize(body)) body += body[place];
  }
  return fmt::format("$HASH[#{:08}]:[{}]$", length * kLengthFactor, body);
}

}  // namespace nerth
