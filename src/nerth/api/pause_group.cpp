#include "nerth/api/pause_group.h"

#include "nerth/api/scene_event.h"

namespace nerth {

bool PauseGroup::Set(bool paused) {
  if (!core_.config.finish || paused == paused_) return true;
  paused_ = paused;
  if (paused) {
    core_.engine.physics.Pause();
    core_.dispatcher.Mute({Callback::kLoop, Callback::kAccelerate, Callback::kShake});
  } else {
    core_.engine.physics.Start();
    core_.dispatcher.Mute({});
  }
  core_.dispatcher.Send(Callback::kPause, [paused](SceneEvent& scene) {
    scene.Pause(paused ? PauseState::kPaused : PauseState::kUnpaused);
  });
  return true;
}

}  // namespace nerth
