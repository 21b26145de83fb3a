#pragma once

#include <memory>

#include "nerth/common/core.h"

namespace nerth {

// The progress bar of start-up, with its spinner. It is on screen for as long as it lives.
class LoadManager {
 public:
  LoadManager(Core& core, int totalUnits);

  void Advance(int units = 1);

 private:
  double unit_;
  double percent_ = 0;
  double left_;
  std::unique_ptr<engine::Node> slider_;
  std::unique_ptr<engine::Node> loader_;
  std::unique_ptr<engine::Node> fill_;
  std::unique_ptr<engine::Node> point_;
  engine::Subscription spin_;
};

// The bar's units for a configuration, given what each scene counts for.
int ProgressTotal(const GameConfiguration& config, int unitsPerScene);

inline constexpr int kFirstSceneUnits = 5;

}  // namespace nerth
