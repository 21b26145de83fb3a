#pragma once

#include <stdexcept>

#include "nerth/common/types.h"

namespace nerth {

// Given to `Value::parse`. Copying and writing a value recurse, so nesting without limit would
// overflow the stack; no value of the game comes near this depth.
inline bool RefuseDeepNesting(int depth, Value::parse_event_t, Value&) {
  constexpr int kDeepest = 100;
  if (depth > kDeepest) throw std::runtime_error("it is nested too deeply");
  return true;
}

}  // namespace nerth
