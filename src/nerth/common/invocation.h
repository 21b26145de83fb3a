#pragma once

#include <functional>
#include <utility>

#include "nerth/common/scene_event.h"

namespace nerth {

// A call of one callback: a member without arguments, or a function that takes the scene as the
// kind that has the callback.
class Invocation {
 public:
  template <typename Scene>
  Invocation(void (Scene::*callback)()) : call_(OnKind(std::function<void(Scene&)>(callback))) {}
  Invocation(auto call) : call_(OnKind(std::function(std::move(call)))) {}

  void operator()(BasicScene& scene) const { call_(scene); }

 private:
  template <typename Scene>
  static std::function<void(BasicScene&)> OnKind(std::function<void(Scene&)> call) {
    return [typed = std::move(call)](BasicScene& scene) { typed(dynamic_cast<Scene&>(scene)); };
  }

  std::function<void(BasicScene&)> call_;
};

}  // namespace nerth
