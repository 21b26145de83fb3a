/*
 * Replaces the current scene's objects with the target's and runs the target's callbacks around
 * the change. The hooks let a derived switch act at fixed points, and the old scene stays current
 * until `Initialize` has run, so hiding can still find its objects.
 */
#include "nerth/common/earlier/plain_switch.h"

#include "nerth/common/scene_request.h"

namespace nerth::earlier {

void PlainSwitch::Load(std::string_view scene, const Fields& parameters, bool keepSound) {
  const std::string target = core_.HeldName(scene);
  // Leaves before any hook runs, so an unknown name changes nothing in the scene being shown.
  if (!core_.scenes.Find(target)) return core_.log("Scene '{}' not found!", target);

  OnBegin();
  if (!keepSound) core_.engine.audio.StopAll();
  core_.log("Reloading objects for scene '{}'..", target);
  HideObjects();
  ShowObjects(target);
  OnObjectsSwapped(target);

  core_.dispatcher.Call(target, "Initialize", &BasicScene::Initialize);
  CopyParameters(core_, target, parameters);
  core_.scenes.current = target;
  core_.dispatcher.Call(target, "Start", &BasicScene::Start);
  core_.log("Scene '{}' is loaded sucessfull..", target);
  OnEnd(target);
}

void PlainSwitch::HideObjects() {
  for (const std::string& id : core_.ObjectsOf(core_.scenes.current)) {
    ObjectRecord& object = core_.objects.at(id);
    core_.placement.Hide(object);
    OnHidden(object);
  }
  state_.effects.HideAndReleaseAll();
}

void PlainSwitch::ShowObjects(const std::string& scene) {
  for (const std::string& id : core_.ObjectsOf(scene)) {
    ObjectRecord& object = core_.objects.at(id);
    core_.placement.Turn(object, 0);
    object.SetScale({1, 1});
    OnReset(object);
    // Buttons keep the frame they have; other objects start again at their first.
    if (!object.button) core_.placement.ShowFrame(object, 1);
    core_.placement.Show(object);
  }
}

}  // namespace nerth::earlier
