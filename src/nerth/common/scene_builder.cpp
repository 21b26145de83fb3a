/*
 * Takes each scene through start-up: load its module, run Loading and Initialize, hide its
 * objects, then probe its callbacks. Other scenes do this in one go through Build. The first is
 * split in two, so BuildFirst must come before StartFirst, which shows and starts it ahead of its
 * probes. Progress is shared through the flags and ids in core_.scenes.
 */
#include "nerth/common/scene_builder.h"

#include "nerth/common/failure.h"

namespace nerth {
namespace {

// Ends the failure lines of start-up.
constexpr std::string_view kStartUpNote = "..";

}  // namespace

// The first scene's module is named by the configuration, not by the scene's id. A load failure is
// only logged, and its items are created all the same, unlike in Build.
void SceneBuilder::BuildFirst() {
  if (const auto error = LoadModule(core_.config.file, kDefaultScene)) {
    core_.log("Default Scene failed to load..");
    core_.log.Detail(*error);
  }
  CreateItems(kDefaultScene);
  LogSynchronized(kDefaultScene);
}

void SceneBuilder::StartFirst() {
  for (const std::string& id : core_.ObjectsOf(kDefaultScene)) core_.Show(id);
  core_.dispatcher.Call(kDefaultScene, "Start", &BasicScene::Start, kStartUpNote);
  Probe(kDefaultScene);
}

bool SceneBuilder::Build(const std::string& scene) {
  BeforeModule();
  const auto error = LoadModule(scene, scene);
  if (error) {
    ReportFailedModule(scene, *error);
  } else {
    // The scene is current only while its own items are made and probed. Afterwards the default
    // scene is current again, whether or not the module loaded.
    core_.scenes.current = scene;
    CreateItems(scene);
    Synchronize(scene);
  }
  core_.scenes.current = kDefaultScene;
  return !error;
}

void SceneBuilder::LogSynchronized(const std::string& scene) {
  core_.log("Scene '{}' is now synchronized..", scene);
}

void SceneBuilder::ReportFailedModule(const std::string& scene, const std::string& error) {
  core_.log("Failed! Error in scene '{}'..", scene);
  core_.log.Detail(error);
}

void SceneBuilder::Synchronize(const std::string& scene) {
  LogSynchronized(scene);
  Probe(scene);
}

std::optional<std::string> SceneBuilder::LoadModule(const std::string& module,
                                                    const std::string& scene) {
  // Set before the module's code runs, and left in place if that code fails.
  core_.scenes.tryLoad = scene;
  core_.log("Scene '{}' is now starting up..", scene);
  const Action* code = Find(core_.config.modules, module);
  if (!code) return fmt::format("module '{}' not found", module);
  return FailureOf(*code);
}

void SceneBuilder::CreateItems(const std::string& scene) {
  core_.log("Scene '{}' is now loading resources..", scene);
  core_.scenes.built.insert(scene);
  MakeTables(scene);
  // Open for the length of Loading only; Initialize already runs with it closed.
  core_.scenes.canLoad = true;
  core_.dispatcher.Call(scene, "Loading", &BasicScene::Loading, kStartUpNote);
  core_.scenes.canLoad = false;
  core_.dispatcher.Call(scene, "Initialize", &BasicScene::Initialize, kStartUpNote);
  // Comes last so that objects from both callbacks are hidden.
  for (const std::string& id : core_.ObjectsOf(scene)) core_.Hide(id);
}

}  // namespace nerth
