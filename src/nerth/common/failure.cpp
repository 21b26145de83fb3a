/*
 * Turns a throw into a value; even an empty error message is a failure, so callers must test for
 * presence.
 */
#include "nerth/common/failure.h"

#include <exception>

namespace nerth {

std::optional<std::string> FailureOf(const Action& action) {
  try {
    action();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return std::string(kUnknownFailure);
  }
}

}  // namespace nerth
