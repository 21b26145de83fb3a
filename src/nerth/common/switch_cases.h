#pragma once

#include <map>
#include <optional>
#include <type_traits>

#include "nerth/common/types.h"

namespace nerth {

// The `Switch` of the modules that have one. Each derives its `NerthAPI` from it.
class FullSwitchCases {
 public:
  // Calls the case of the value, or else the default. Nothing and false call neither.
  template <typename T>
  static void Switch(const std::optional<T>& value,
                     const std::map<std::type_identity_t<T>, Action>& cases,
                     const Action& defaultCase = {}) {
    if (!value) return;
    if constexpr (std::is_same_v<T, bool>) {
      if (!*value) return;
    }
    const auto found = cases.find(*value);
    const Action& action = found == cases.end() ? defaultCase : found->second;
    if (action) action();
  }
};

}  // namespace nerth
