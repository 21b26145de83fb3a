#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/full_state.h"

// The operations that take the id of any kind of item.
namespace nerth {

// The centres of objects, texts and bars.
class PositionOperations {
 public:
  explicit PositionOperations(FullState& state) : state_(state) {}

  std::optional<Point> Get(std::string_view id) const;
  void Set(std::string_view id, Point position, bool relative = false);

 protected:
  void SetForEach(const Ids& ids, Point position, bool relative, const Ids& leaveOut);

 private:
  FullState& state_;
};

// The opacity of objects and lines, from 0 to 1.
class AlphaOperations {
 public:
  explicit AlphaOperations(FullState& state) : state_(state) {}

  std::optional<double> Get(std::string_view id) const;
  // With `keep`, an object has this opacity again at each entry of its scene.
  void Set(std::string_view id, double alpha, bool keep = false);
  void Reset(std::string_view id);

 protected:
  FullState& state_;
};

class ScaleOperations {
 public:
  explicit ScaleOperations(FullState& state) : state_(state) {}

  std::optional<Size> Get(std::string_view id) const {
    return state_.core.ReadObject(id, &ObjectRecord::scale);
  }
  // Rebuilds the object's body, which ends its contacts.
  void Set(std::string_view id, Size scale);

 private:
  FullState& state_;
};

// Plays an idle copy of a configured effect once, and gives its object. Null during start-up, and
// when all copies are busy.
ObjectRecord* PlayEffect(FullState& state, std::string_view name, Point position);

}  // namespace nerth
