#include "nerth/api/scene_switch.h"

#include <algorithm>

#include "nerth/api/nerth_api.h"

namespace nerth {

void SceneSwitch::Run(const SceneLoadRequest& request, bool announce) {
  const std::string& target = request.scene;
  SwapPictures(request);

  state_.contacts.TurnOff();
  DropPendingActions(target);
  if (!request.sound) nerth_.Sound.Stop();
  if (announce) {
    core_.log.Blank();
    core_.log("Reloading objects for scene '{}'..", core_.ModuleName(target));
  }

  HideItems(core_.scenes.current);
  ResetItems(target);
  if (nerth_.overlays_) nerth_.overlays_->hitBoxes.Enter(target);
  state_.animations.StopAndRewind(core_.scenes.current);
  state_.animations.Enable(target);
  state_.bullets.Clear();

  Enter(request);
  state_.contacts.TurnOnSoon();
}

void SceneSwitch::SwapPictures(const SceneLoadRequest& request) {
  state_.loadingInfo->ToFront();
  state_.loadingInfo->alpha = 1;
  state_.loading.cachedObjects.clear();
  state_.loading.cachedTexts.clear();
  for (const LoadingEntry& entry : state_.loading.Of(core_.scenes.current)) {
    nerth_.Prefab.RemoveCopies(entry.id);
    nerth_.Object.Uncache(entry.id);
  }

  if (core_.scenes.Runs(request.scene, Callback::kCache)) {
    LoadNamedPictures(request);
  } else {
    for (const LoadingEntry& entry : state_.loading.Of(request.scene)) LoadPicture(entry);
    core_.log("Collecting garbage.. done!");
  }
  nerth_.RecacheInterface();
  state_.loadingInfo->alpha = 0;
}

void SceneSwitch::LoadNamedPictures(const SceneLoadRequest& request) {
  core_.dispatcher.Call(request.scene, "Initialize", &SceneEvent::Initialize);
  CopyParameters(core_, request.scene, request.Parameters());
  state_.loading.cacheSystem.emplace();
  core_.dispatcher.Call(request.scene, "Cache", &SceneEvent::Cache);
  const Ids named = std::exchange(state_.loading.cacheSystem, std::nullopt).value_or(Ids{});
  if (named.empty()) return;

  for (const LoadingEntry& entry : state_.loading.Of(request.scene)) {
    nerth_.Object.Uncache(entry.id);
    nerth_.Object.ToFront(entry.id);
    const auto mentions = std::ranges::count(named, entry.id);
    if (mentions > 0) LoadPicture(entry);
    for (auto extra = mentions - 1; extra > 0; --extra) {
      core_.log("Removing duplicated cached item: {}", entry.id);
    }
  }
  core_.log("Collecting garbage.. done!");
}

void SceneSwitch::LoadPicture(const LoadingEntry& entry) {
  nerth_.Object.Cache(entry.id);
  nerth_.Object.ToFront(entry.id);
  const ObjectRecord* object = Find(core_.objects, entry.id);
  if (object && !object->button) nerth_.CacheUsingObjects(entry.id);
  if (entry.kind == ItemKind::kText) nerth_.CacheUsingTexts(entry.id);
}

void SceneSwitch::DropPendingActions(const std::string& scene) {
  state_.moves.Renew(scene);
  nerth_.Transition.table_.Renew(scene);
  nerth_.Wait.table_.Renew(scene);
}

void SceneSwitch::HideItems(const std::string& scene) {
  for (auto& [id, object] : core_.objects) {
    if (object.scene != scene) continue;
    core_.placement.Hide(object);
    Bodies::Rest(object);
  }
  state_.effects.HideAndReleaseAll();
  for (auto& [id, text] : state_.texts) {
    if (text.scene == scene) text.node->position = kHidePos;
  }
  for (auto& [id, line] : state_.lines) {
    if (line.scene != scene) continue;
    nerth_.Line.Reset(id);
    line.node->position = kHidePos;
  }
  for (auto& [id, bar] : state_.bars) {
    if (bar.Scene() != scene) continue;
    bar.Place(kHidePos);
    bar.SetPercent(kFullBar);
  }
}

void SceneSwitch::ResetItems(const std::string& scene) {
  for (auto& [id, object] : core_.objects) {
    if (object.scene == scene) ResetObject(object);
  }
  state_.buttonTouches.ShowSoundState(scene);
  for (auto& [id, text] : state_.texts) {
    if (text.scene != scene) continue;
    text.node->position = text.originalPosition;
    text.SetAlpha(1);
  }
  for (auto& [id, line] : state_.lines) {
    if (line.scene == scene) line.node->position = line.points.front();
    line.ResetAlpha();
  }
  for (auto& [id, bar] : state_.bars) {
    if (bar.Scene() != scene) continue;
    bar.Place(bar.OriginalPosition());
    bar.SetPercent(kFullBar);
  }
}

void SceneSwitch::ResetObject(ObjectRecord& object) {
  object.info = object.originalInfo;
  core_.placement.Turn(object, 0);
  nerth_.Scale.Set(object.id, 1);
  Bodies::Wake(object);
  object.ShowFrame(object.button ? object.currentFrame : 1);
  if (object.originalPosition.x != kHidePos.x) core_.placement.Show(object);
  object.ResetAlpha();
}

void SceneSwitch::Enter(const SceneLoadRequest& request) {
  const std::string& target = request.scene;
  core_.dispatcher.Call(target, "Initialize", &SceneEvent::Initialize);
  LogParameters(core_.log, request.Parameters());
  CopyParameters(core_, target, request.Parameters());

  state_.tilt.ParkKnobFor(target);
  nerth_.Gravity.Set(true);
  // The scene being left is still current, so it is the one that hears of its pause ending.
  nerth_.Pause.Set(false);
  core_.scenes.last = std::exchange(core_.scenes.current, target);
  core_.log("Scene '{}' is loaded sucessfull..", core_.ModuleName(target));
  core_.dispatcher.Call(target, "Start", &SceneEvent::Start);
}

}  // namespace nerth
