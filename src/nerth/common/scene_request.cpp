/*
 * Covers a scene switch with a fading curtain, and hands a request's parameters to the scene and
 * to the log. `Run` chains two `FadeTo` calls through timers, with the switch between them.
 * `MakeFadeObject` must come first, since `FadeTo` needs the curtain.
 */
#include "nerth/common/scene_request.h"

#include "nerth/common/pictures.h"
#include "nerth/common/strings.h"

namespace nerth {
namespace {

std::string LogForm(const Value& value) {
  if (value.is_structured()) return "table";
  if (value.is_number()) return NumberText(value.get<double>());
  // `dump` would put quotes round a string.
  return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

void SceneFade::MakeFadeObject() { fadeObject_ = MakeCurtain(core_); }

void SceneFade::Raise() {
  if (fadeObject_) fadeObject_->ToFront();
}

// With 250 milliseconds, the switch comes after 250 and the curtain is clear again after 500.
void SceneFade::Run(double milliseconds, Action switchScenes) {
  Raise();
  FadeTo(1, milliseconds, [this, milliseconds, switchScenes = std::move(switchScenes)] {
    switchScenes();
    FadeTo(0, milliseconds, [] {});
  });
}

void SceneFade::FadeTo(double alpha, double milliseconds, Action then) {
  core_.config.isLoadingSceneTransition = true;
  core_.engine.tweens.Fade(*fadeObject_, alpha, milliseconds);
  core_.timers.After(milliseconds, [this, then = std::move(then)] {
    // Cleared before `then`, which may start the second half and set it again; the other order
    // would leave it clear through that half.
    core_.config.isLoadingSceneTransition = false;
    then();
  });
}

void CopyParameters(Core& core, std::string_view scene, const Fields& parameters) {
  Variables& variables = core.scenes.EventOf(scene).variables;
  for (const auto& [key, value] : parameters) {
    if (!variables.Set(key, value)) core.log("Parameter '{}' has the wrong type..", key);
  }
}

void LogParameters(Log& log, const Fields& parameters) {
  if (parameters.empty()) return;
  log.Detail("Load with parameters:");
  for (const auto& [key, value] : parameters) {
    log.Detail(fmt::format("     [ {} ] = '{}'", key, LogForm(value)));
  }
}

}  // namespace nerth
