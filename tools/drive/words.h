#pragma once

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/whole_numbers.h"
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
    if (!(stream_ >> last_)) throw std::invalid_argument("an argument is missing");
    return last_;
  }

  // The word that was taken last.
  const std::string& Last() const { return last_; }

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

  // A whole number for what `holder` names, which holds no other.
  int WholeNumberFor(std::string_view holder) {
    const std::string word = Next();
    const auto number = nerth::ReadNumber(word);
    const auto whole =
        number && std::abs(*number) <= kLargest ? engine::Whole<int>(*number) : std::nullopt;
    if (!whole) {
      throw std::invalid_argument(fmt::format("{} cannot hold {}", Quote(holder), Quote(word)));
    }
    return *whole;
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
  std::string last_;
};

}  // namespace drive
