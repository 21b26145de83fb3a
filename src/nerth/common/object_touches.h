#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

// Turns touches into `Touch` and `Movement` calls. The touched objects put their ids on a list, and
// the screen's listener, which hears the touch after them, hands the list to the scene.
class ObjectTouches {
 public:
  explicit ObjectTouches(Core& core) : core_(core) {}

  // A button keeps its own listener.
  void SetTouch(std::string_view id);
  std::optional<Ids> GetTouchList() const;

  void SendMovement(const engine::Touch& touch);
  void SendTouch(const engine::Touch& touch);

 private:
  void onObjectTouch(const std::string& id, const engine::Touch& touch);
  bool IsWanted(const engine::Touch& touch) const;

  Core& core_;
  Ids touched_;
};

class EventGroup {
 public:
  explicit EventGroup(const ObjectTouches& touches) : touches_(touches) {}

  // The ids that the touch under way has met so far.
  std::optional<Ids> GetTouchList() const { return touches_.GetTouchList(); }

 private:
  const ObjectTouches& touches_;
};

}  // namespace nerth
