/*
 * Switches scenes by hiding the items of one and putting back those of another. Load checks the
 * request and calls Run, at once or from the fade; Run swaps the items, and then Enter calls the
 * target's callbacks. Until Enter sets it, the current scene is still the one being left, and the
 * steps of Run rely on that.
 */
#include "nerth/common/full_switch.h"

#include "nerth/common/gravity_group.h"

namespace nerth {

bool FullSwitch::Load(const SceneLoadRequest& request, std::string_view flag) {
  if (!core_.config.finishLoadScenes || core_.config.isLoadingSceneTransition) return false;
  SceneLoadRequest held = request;
  held.scene = core_.HeldName(request.scene);
  if (!core_.HasScene(held.scene)) {
    core_.log("Scene '{}' not found!", core_.ModuleName(held.scene));
    return false;
  }

  const bool announce = flag != kWhileLoading;
  if (request.fade.time) {
    // Holds a copy of the request, because the caller's may be gone when the fade calls back.
    state_.fade.Run(*request.fade.time, [this, held, announce] { Run(held, announce); });
    OnFadeOut();
    return false;
  }
  Run(held, announce);
  return true;
}

SceneRecord* FullSwitch::AddScene(std::unique_ptr<BasicScene> scene) {
  SceneRecord* record = core_.scenes.Add(std::move(scene));
  // Running out of slots gets this line too, after its own.
  if (!core_.scenes.Find(core_.scenes.tryLoad)) core_.log.Line(kDoubleSceneLoading);
  return record;
}

void FullSwitch::Run(const SceneLoadRequest& request, bool announce) {
  const std::string& target = request.scene;
  BeforeSwitch(request);

  state_.contacts.TurnOff();
  state_.moves.Renew(target);
  if (!request.sound) core_.engine.audio.StopAll();
  if (announce) {
    core_.log.Blank();
    core_.log("Reloading objects for scene '{}'..", core_.ModuleName(target));
  }

  // Hiding comes before resetting so that a scene reloaded into itself ends up visible; the other
  // way round its items would stay at kHidePos.
  HideItems(core_.scenes.current);
  ResetItems(target);
  OnItemsSwapped(target);
  state_.animations.StopAndRewind(core_.scenes.current);
  state_.animations.Enable(target);
  state_.bullets.Clear();

  Enter(request);
  state_.contacts.TurnOnSoon();
}

void FullSwitch::HideItems(const std::string& scene) {
  for (auto& [id, object] : core_.objects) {
    if (object.scene != scene) continue;
    core_.placement.Hide(object);
    Bodies::Rest(object);
  }
  // Effect copies are taken back whatever scene their objects belong to.
  state_.effects.HideAndReleaseAll();
  for (auto& [id, text] : state_.texts) {
    if (text.scene == scene) text.node->position = kHidePos;
  }
  for (auto& [id, line] : state_.lines) {
    if (line.scene != scene) continue;
    line.Reset();
    line.node->position = kHidePos;
  }
  for (auto& [id, bar] : state_.bars) {
    if (bar.Scene() == scene) bar.Place(kHidePos);
  }
}

void FullSwitch::ResetItems(const std::string& scene) {
  for (auto& [id, object] : core_.objects) {
    if (object.scene == scene) ResetObject(object);
  }
  for (auto& [id, text] : state_.texts) {
    if (text.scene == scene) text.node->position = text.originalPosition;
  }
  for (auto& [id, line] : state_.lines) {
    if (line.scene == scene) line.node->position = line.points.front();
    // Covers the lines of every scene, not just the target's.
    line.ResetAlpha();
  }
  for (auto& [id, bar] : state_.bars) {
    if (bar.Scene() == scene) bar.Place(bar.OriginalPosition());
  }
}

void FullSwitch::ResetObject(ObjectRecord& object) {
  core_.placement.Turn(object, 0);
  state_.bodies.Scale(object, {1, 1});
  Bodies::Wake(object);
  // A button keeps the frame it has, say 3, while other objects go back to 1.
  core_.placement.ShowFrame(object, object.button ? object.currentFrame : 1);
  // An object whose original x is the hidden one is not shown here, whatever its y.
  if (object.originalPosition.x != kHidePos.x) core_.placement.Show(object);
  object.ResetAlpha();
}

void FullSwitch::Enter(const SceneLoadRequest& request) {
  const std::string& target = request.scene;
  // Runs while the scene being left is still current and before the new parameters are copied;
  // Start comes after both changes.
  core_.dispatcher.Call(target, "Initialize", &BasicScene::Initialize);
  LogParameters(core_.log, request.Parameters());
  CopyParameters(core_, target, request.Parameters());
  state_.tilt.ParkKnobFor(target);
  // Replaces any gravity that Initialize has set, so a scene that wants its own must set it in
  // Start or later.
  core_.engine.physics.SetGravity(kDefaultGravity);

  OnLeaving();
  core_.scenes.current = target;
  core_.log("Scene '{}' is loaded sucessfull..", core_.ModuleName(target));
  core_.dispatcher.Call(target, "Start", &BasicScene::Start);
}

}  // namespace nerth
