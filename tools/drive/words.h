#pragma once

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "nerth/common/strings.h"
#include "nerth/common/types.h"
#include "tools/drive/readable.h"

namespace drive {

// A line's words, taken one by one. Taking what is not there throws.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  bool AtEnd() { return (stream_ >> std::ws).eof(); }

  std::string Next() {
    std::string word;
    if (!(stream_ >> word)) throw std::invalid_argument("an argument is missing");
    return word;
  }

  double Number() { return Number(kLargest, kUnusable); }

  // One no larger than `largest` either way. The error for a larger one quotes it, then `beyond`.
  double Number(double largest, std::string_view beyond) {
    const std::string word = Next();
    const auto number = nerth::ReadNumber(word);
    if (!number) throw std::invalid_argument(fmt::format("{} {}", Quote(word), kUnusable));
    if (std::abs(*number) > largest) {
      throw std::invalid_argument(fmt::format("{} {}", Quote(word), beyond));
    }
    return *number;
  }

  int WholeNumber() {
    const double number = Number();
    if (number != std::trunc(number)) throw std::invalid_argument("a whole number is needed");
    return static_cast<int>(number);
  }

  nerth::Point Point() { return Point(kLargest, kUnusable); }

  nerth::Point Point(double largest, std::string_view beyond) {
    const double x = Number(largest, beyond);
    return {x, Number(largest, beyond)};
  }

  // The entry that the next word names.
  template <typename T>
  T OneOf(const nerth::IdMap<T>& choices) {
    const std::string word = Next();
    if (const T* choice = nerth::Find(choices, word)) return *choice;
    std::string known;
    for (const auto& entry : choices) known += " " + entry.first;
    throw std::invalid_argument(fmt::format("{} is not one of:{}", Quote(word), known));
  }

 private:
  static constexpr double kLargest = 1e9;
  static constexpr std::string_view kUnusable = "is not a number that can be used";

  std::istringstream stream_;
};

}  // namespace drive
