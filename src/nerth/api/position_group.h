#pragma once

#include <concepts>
#include <optional>
#include <string_view>

#include "nerth/api/framework_state.h"

namespace nerth {

// The centres of objects, texts and bars.
class PositionGroup {
 public:
  explicit PositionGroup(FrameworkState& state) : state_(state) {}

  std::optional<Point> Get(std::string_view id) const;
  void Set(std::string_view id, Point position, bool relative = false);
  // An axis that is left out keeps its value: `Set(id, Axes{.x = 10})`.
  void Set(std::string_view id, std::same_as<Axes> auto axes, bool relative = false) {
    Set(id, axes.Over(relative ? Point{} : Get(id).value_or(Point{})), relative);
  }

  // Over what is loaded of the current scene. Buttons stay.
  void SetForAllObjects(Point position, bool relative, const Ids& leaveOut = {});
  void SetForAllTexts(Point position, bool relative, const Ids& leaveOut = {});

 private:
  void SetForAll(const Ids& ids, Point position, bool relative, const Ids& leaveOut);

  FrameworkState& state_;
};

}  // namespace nerth
