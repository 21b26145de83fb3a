#pragma once

#include <string>

#include "nerth/common/earlier/plain_loader.h"

namespace nerth::earlier {

// The start-up of the two revisions that animate by timers. Its effect copies play once and hide,
// and its fps box is always in the corner.
template <typename ObjectGroup, typename ObjectDefinition>
class TimedLoader : public PlainLoader {
 protected:
  TimedLoader(PlainState& state, Rankings& rankings, ObjectGroup& objects)
      : PlainLoader(state, rankings), objects_(objects) {}

  void MakeOverlays() override { MakeFpsBoxInCorner(12.5); }

 private:
  void ReportFailedModule(const std::string& scene, const std::string& error) override {
    core_.log("Failed! Error in scene '{}'..\n{}", scene, error);
    Probe(scene);
  }
  void MakeEffectObject(EffectCopyPlan copy) override {
    copy.animation.complete = kHideOnComplete;
    objects_.New(copy.As<ObjectDefinition>());
  }

  ObjectGroup& objects_;
};

}  // namespace nerth::earlier
