#pragma once

#include <concepts>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/common/item_operations.h"

namespace nerth {

class PositionGroup : public PositionOperations {
 public:
  explicit PositionGroup(FrameworkState& state)
      : PositionOperations(state), loading_(state.loading) {}

  using PositionOperations::Set;
  // An axis that is left out keeps its value: `Set(id, Axes{.x = 10})`.
  void Set(std::string_view id, std::same_as<Axes> auto axes, bool relative = false) {
    Set(id, axes.Over(relative ? Point{} : Get(id).value_or(Point{})), relative);
  }

  // Over what is loaded of the current scene. Buttons stay.
  void SetForAllObjects(Point position, bool relative, const Ids& leaveOut = {}) {
    SetForEach(loading_.cachedObjects, position, relative, leaveOut);
  }
  void SetForAllTexts(Point position, bool relative, const Ids& leaveOut = {}) {
    SetForEach(loading_.cachedTexts, position, relative, leaveOut);
  }

 private:
  const LoadingLists& loading_;
};

}  // namespace nerth
