#pragma once

#include <string>

#include "nerth/common/full_state.h"
#include "nerth/common/staged_loader.h"

namespace nerth {

// The start-up that fades its splash in, and stops for a while at a file that does not load.
class FullLoader : public StagedLoader {
 protected:
  FullLoader(FullState& state, ObjectFactory& factory, Rankings& rankings, int unitsPerScene)
      : StagedLoader(state, factory, rankings, {unitsPerScene, FULLSCREEN, "\n"}), state_(state) {}

 private:
  void Begin(engine::Node& splash) override;
  void BeforeSounds() override { core_.log.Blank(); }
  void BeforeModule() override { core_.log.Blank(); }
  double WaitAfterFailedSound(const SoundEntry& sound) override;
  double WaitAfterFailedScene(const std::string& scene) override;
  void RestoreUnlocks() override { state_.locks.Restore(state_.settings.Find(kUnlockedKey)); }

  FullState& state_;
};

}  // namespace nerth
