#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/random.h"
#include "nerth/common/log.h"
#include "nerth/common/types.h"

namespace nerth {

class StringGroup {
 public:
  // Puts commas between the thousands of the first run of digits.
  static std::string ToComma(std::string_view text);
  static std::string ToComma(double number);
};

class ArrayGroup {
 public:
  // Whether two lists share a value. Any other value counts as a list of one; null and false give
  // nothing.
  static std::optional<bool> Contains(const Value& a, const Value& b);
};

// A position in one, two or three dimensions.
struct Location {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> z;
};

class MathGroup {
 public:
  explicit MathGroup(Log& log) : log_(log) {}

  static double GetDistance(double a, double b);
  static double GetDistance(Point a, Point b);
  // In as many dimensions as both have.
  std::optional<double> GetDistance(const Location& a, const Location& b) const;

 private:
  Log& log_;
};

// Scrambles texts. It keeps no secret, and cannot be undone.
class CryptoGroup {
 public:
  explicit CryptoGroup(engine::Random& random) : random_(random) {}

  static std::string_view GetVar();
  std::string Encrypt(std::string_view text);
  static std::optional<std::string> Decrypt(std::string_view /*text*/) { return std::nullopt; }

 private:
  engine::Random& random_;
};

}  // namespace nerth
