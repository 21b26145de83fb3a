#pragma once

#include <memory>

#include "nerth/common/core.h"
#include "nerth/common/pictures.h"

namespace nerth::earlier::before_new_effects {

// A half-transparent black box over each body, round or not, when `advanced.hitBox` asks for it.
class HitBoxes {
 public:
  explicit HitBoxes(Core& core) : core_(core) {}

  void Add(const ObjectRecord& object, Size size) {
    if (core_.config.build || !core_.config.Advanced().hitBox) return;
    auto& box = boxes_[object.id] = PictureAt(core_, {kBlackPicture, size}, kHidePos);
    box->alpha = 0.5;
  }

  void FollowBodies() {
    for (const auto& [id, box] : boxes_) {
      const engine::Body& body = *core_.objects.at(id).physics->body;
      box->position = body.Position();
      box->rotation = body.Rotation();
    }
  }

 private:
  Core& core_;
  IdMap<std::unique_ptr<engine::Node>> boxes_;
};

}  // namespace nerth::earlier::before_new_effects
