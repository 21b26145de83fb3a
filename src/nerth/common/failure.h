#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/types.h"

namespace nerth {

// Stands for the error text of a failure that is not an exception.
inline constexpr std::string_view kUnknownFailure = "a failure of an unknown kind";

// Runs `action` under protection: the error text of whatever it throws, or nothing.
std::optional<std::string> FailureOf(const Action& action);

}  // namespace nerth
