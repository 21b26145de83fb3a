#pragma once

#include <string>

#include "nerth/api/framework_state.h"
#include "nerth/common/full_switch.h"

namespace nerth {

class NerthAPI;

// The switch also trades the old scene's pictures for the target's, removes prefab copies, restores
// the target's creation values and ends a pause.
class SceneSwitch : public FullSwitch {
 protected:
  SceneSwitch(NerthAPI& nerth, FrameworkState& state)
      : FullSwitch(state), state_(state), nerth_(nerth) {}

  FrameworkState& state_;

 private:
  void BeforeSwitch(const SceneLoadRequest& request) override;
  void OnItemsSwapped(const std::string& target) override;
  void OnLeaving() override;

  void SwapPictures(const SceneLoadRequest& request);
  void LoadNamedPictures(const SceneLoadRequest& request);
  void LoadPicture(const LoadingEntry& entry);
  void RestoreValues(const std::string& target);

  NerthAPI& nerth_;
};

}  // namespace nerth
