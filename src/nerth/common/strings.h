#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nerth {

// The plain decimal form: "7", "0.25".
std::string NumberText(double number);
// Nothing unless the whole text, blanks aside, is one finite number.
std::optional<double> ReadNumber(std::string_view text);
std::string LowerCase(std::string_view text);

// The number unchanged when `decimals` is missing or negative.
double SetDecimalPrecision(double number, std::optional<int> decimals);

struct IdAndKey {
  std::string id;
  std::optional<double> key;
};

// Cuts at the first separator, and throws if there is none.
IdAndKey GetKeyFromID(std::string_view text, std::string_view separator);

}  // namespace nerth
