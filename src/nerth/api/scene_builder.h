#pragma once

#include <optional>
#include <string>

#include "nerth/api/framework_state.h"

namespace nerth {

// What start-up does with each scene: loads its module, lets it create its things, hides them
// again, and finds out which callbacks it has.
class SceneBuilder {
 public:
  explicit SceneBuilder(FrameworkState& state) : state_(state), core_(state.core) {}

  void BuildFirst();
  // Shows and starts the first scene, which is probed only after that.
  void StartFirst();
  bool IsBuilt(const std::string& scene) const { return state_.loading.byScene.contains(scene); }
  // False if the module fails to load.
  bool Build(const std::string& scene);

 private:
  // Gives the error, if there is one.
  std::optional<std::string> LoadModule(const std::string& module, const std::string& scene);
  void CreateItems(const std::string& scene);

  FrameworkState& state_;
  Core& core_;
};

}  // namespace nerth
