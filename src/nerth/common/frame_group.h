/*
 * Reads an object's frame numbers from its record by id, but changes the frame through the
 * placement that Core holds.
 */
#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

// Frames are numbered from 1.
class FrameGroup {
 public:
  explicit FrameGroup(Core& core) : core_(core) {}

  std::optional<int> Get(std::string_view id) const {
    return core_.ReadObject(id, &ObjectRecord::currentFrame);
  }
  std::optional<int> Total(std::string_view id) const {
    return core_.ReadObject(id, &ObjectRecord::FrameCount);
  }
  // The range of the number is not checked here.
  void Set(std::string_view id, int frame) {
    core_.WithObject(id, [&](ObjectRecord& object) { core_.placement.ShowFrame(object, frame); });
  }

 private:
  Core& core_;
};

}  // namespace nerth
