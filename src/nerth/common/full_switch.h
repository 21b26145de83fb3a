#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "nerth/common/full_state.h"

namespace nerth {

// Takes requests for a scene, hides the current one and returns the target to its creation state.
// Nothing is built or destroyed. The target's callbacks may switch again.
class FullSwitch {
 public:
  virtual ~FullSwitch() = default;

  // Without a fade the switch is made before the call returns, and only then is the result true.
  // Requests during start-up and during a fade are dropped.
  bool Load(const SceneLoadRequest& request, std::string_view flag = {});
  bool Load(std::string_view scene, std::string_view flag = {}) {
    return Load(SceneLoadRequest{.scene = std::string(scene)}, flag);
  }

 protected:
  explicit FullSwitch(FullState& state) : core_(state.core), state_(state) {}

  // Null if the scene is refused.
  SceneRecord* AddScene(std::unique_ptr<BasicScene> scene);

  virtual void OnFadeOut() {}
  // The request names its scene as it is held.
  virtual void BeforeSwitch(const SceneLoadRequest&) {}
  // The scene being left is hidden and the target is in place.
  virtual void OnItemsSwapped(const std::string& target) = 0;
  // The last moment at which the scene being left is current.
  virtual void OnLeaving() {}

  Core& core_;

 private:
  void Run(const SceneLoadRequest& request, bool announce);
  void HideItems(const std::string& scene);
  void ResetItems(const std::string& scene);
  void ResetObject(ObjectRecord& object);
  void Enter(const SceneLoadRequest& request);

  FullState& state_;
};

}  // namespace nerth
