#pragma once

#include <memory>
#include <string>

#include "nerth/common/earlier/plain_state.h"
#include "nerth/common/listener_set.h"
#include "nerth/common/staged_loader.h"

namespace nerth::earlier {

// The start-up that never pauses and has no finishing step: the first scene stays as its `Start`
// and its probes left it.
class PlainLoader : public StagedLoader {
 protected:
  PlainLoader(PlainState& state, Rankings& rankings)
      : StagedLoader(state, state.factory, rankings, {kUnitsPerScene, fullScreen, ""}),
        listeners_(state),
        state_(state) {}

  // What the module defined before its error is probed all the same.
  void ReportFailedModule(const std::string& scene, const std::string& error) override;
  void RestoreUnlocks() override { state_.locks.Restore(state_.settings.Get(kUnlockedKey)); }
  // Only in configurations without `build`.
  virtual void MakeOverlays() = 0;

  void ListenToTimerButtonsAndTilt();
  // Also starts the counters.
  void MakeFpsBox(Point boxCenter, Point textCenter);
  // `below` is the distance of the box's centre from the top of the screen.
  void MakeFpsBoxInCorner(double below);

  ListenerSet listeners_;

 private:
  void CompleteConfiguration() override { earlier::CompleteConfiguration(core_); }
  void SetUpAdverts() override;
  void Finish() override;

  PlainState& state_;
  std::unique_ptr<engine::Node> fpsBox_;
  std::unique_ptr<engine::Text> fpsText_;
};

}  // namespace nerth::earlier
