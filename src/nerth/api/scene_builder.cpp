#include "nerth/api/scene_builder.h"

namespace nerth {
namespace {

using enum Callback;
constexpr Callback kProbes[] = {kLoop,     kAccelerate, kShake,    kCollider,      kTouch,  kButton,
                                kMovement, kCache,      kKeyPress, kMemoryWarning, kSystem, kPause};

// Ends the failure lines of start-up.
constexpr std::string_view kStartUpNote = "..";

}  // namespace

void SceneBuilder::BuildFirst() {
  if (const auto error = LoadModule(core_.config.file, kDefaultScene)) {
    core_.log("Default Scene failed to load..");
    core_.log.Detail(*error);
  }
  state_.loading.byScene.try_emplace(kEffectsScene);
  CreateItems(kDefaultScene);
  core_.log("Scene 'default' is now synchronized..");
}

void SceneBuilder::StartFirst() {
  for (const std::string& id : core_.ObjectsOf(kDefaultScene)) core_.Show(id);
  core_.dispatcher.Call(kDefaultScene, "Start", &SceneEvent::Start, kStartUpNote);
  for (const Callback callback : kProbes) core_.dispatcher.Probe(kDefaultScene, callback);
}

bool SceneBuilder::Build(const std::string& scene) {
  core_.log.Blank();
  if (const auto error = LoadModule(scene, scene)) {
    core_.log("Failed! Error in scene '{}'..", scene);
    core_.log.Detail(*error);
    core_.log("Game will continue loading without scene '{}' in 3 seconds..", scene);
    return false;
  }

  core_.scenes.current = scene;
  CreateItems(scene);
  for (const Callback callback : kProbes) {
    if (!core_.dispatcher.Probe(scene, callback)) continue;
    core_.log("{}() Event finded and registered{}..", CallbackName(callback),
              callback == kLoop ? " on" : "");
  }
  core_.log("Scene '{}' is now synchronized..", scene);
  core_.scenes.current = kDefaultScene;
  return true;
}

std::optional<std::string> SceneBuilder::LoadModule(const std::string& module,
                                                    const std::string& scene) {
  core_.scenes.tryLoad = scene;
  core_.log("Scene '{}' is now starting up..", scene);
  const Action* code = Find(core_.config.modules, module);
  if (!code) return fmt::format("module '{}' not found", module);
  try {
    (*code)();
    return std::nullopt;
  } catch (const std::exception& error) {
    return error.what();
  }
}

void SceneBuilder::CreateItems(const std::string& scene) {
  core_.log("Scene '{}' is now loading resources..", scene);
  state_.loading.byScene.try_emplace(scene);
  core_.scenes.canLoad = true;
  core_.dispatcher.Call(scene, "Loading", &SceneEvent::Loading, kStartUpNote);
  core_.scenes.canLoad = false;
  core_.dispatcher.Call(scene, "Initialize", &SceneEvent::Initialize, kStartUpNote);
  for (const std::string& id : core_.ObjectsOf(scene)) core_.Hide(id);
}

}  // namespace nerth
