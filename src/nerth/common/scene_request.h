#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "nerth/common/core.h"

namespace nerth {

// `true` for the usual fade through black, or the milliseconds that each half takes.
struct Fade {
  static constexpr double kUsualTime = 250;

  constexpr Fade() = default;
  constexpr Fade(std::same_as<bool> auto on) {
    if (on) time = kUsualTime;
  }
  constexpr Fade(double milliseconds) : time(milliseconds) {}

  std::optional<double> time;
};

struct SceneLoadRequest {
  const Fields& Parameters() const { return param.empty() ? parameters : param; }

  std::string scene = kDefaultScene;
  Fields param;  // Goes before `parameters`.
  Fields parameters;
  bool sound = false;  // The audio plays on across the switch.
  Fade fade;
};

// Keeps the switch into the first scene out of the log.
inline constexpr std::string_view kWhileLoading = "MOD:LOADING";

// Hides a switch behind a fade to black and back. `isLoadingSceneTransition` is set through both
// halves, and clear for the switch itself.
class SceneFade {
 public:
  explicit SceneFade(Core& core) : core_(core) {}

  void MakeFadeObject();
  void Raise();
  void Run(double milliseconds, Action switchScenes);

 private:
  void FadeTo(double alpha, double milliseconds, Action then);

  Core& core_;
  std::unique_ptr<engine::Node> fadeObject_;
};

// Sets the scene's variables. One whose value does not fit is passed over, with a log line.
void CopyParameters(Core& core, std::string_view scene, const Fields& parameters);
void LogParameters(Log& log, const Fields& parameters);

}  // namespace nerth
