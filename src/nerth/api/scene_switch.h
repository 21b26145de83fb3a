#pragma once

#include <string>

#include "nerth/api/framework_state.h"

namespace nerth {

class NerthAPI;

// Hides the current scene and returns the target to its creation state. Nothing is built or
// destroyed, apart from pictures and prefab copies. The target's callbacks may switch again.
class SceneSwitch {
 public:
  SceneSwitch(NerthAPI& nerth, FrameworkState& state)
      : nerth_(nerth), state_(state), core_(state.core) {}

  // The request names a scene that was built, as it is held.
  void Run(const SceneLoadRequest& request, bool announce);

 private:
  void SwapPictures(const SceneLoadRequest& request);
  void LoadNamedPictures(const SceneLoadRequest& request);
  void LoadPicture(const LoadingEntry& entry);
  void DropPendingActions(const std::string& scene);
  void HideItems(const std::string& scene);
  void ResetItems(const std::string& scene);
  void ResetObject(ObjectRecord& object);
  void Enter(const SceneLoadRequest& request);

  NerthAPI& nerth_;
  FrameworkState& state_;
  Core& core_;
};

}  // namespace nerth
