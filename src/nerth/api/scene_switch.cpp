#include "nerth/api/scene_switch.h"

#include <algorithm>

#include "nerth/api/nerth_api.h"

namespace nerth {

void SceneSwitch::BeforeSwitch(const SceneLoadRequest& request) {
  SwapPictures(request);
  nerth_.Transition.table_.Renew(request.scene);
  nerth_.Wait.table_.Renew(request.scene);
}

void SceneSwitch::OnItemsSwapped(const std::string& target) {
  RestoreValues(target);
  state_.buttonTouches.ShowSoundState(target);
  if (nerth_.overlays_) nerth_.overlays_->hitBoxes.Enter(target);
}

void SceneSwitch::OnLeaving() {
  // The scene being left is the one that hears of its pause ending.
  nerth_.Pause.Set(false);
  core_.scenes.last = core_.scenes.current;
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

void SceneSwitch::RestoreValues(const std::string& target) {
  for (auto& [id, object] : core_.objects) {
    if (object.scene == target) object.info = object.originalInfo;
  }
  for (auto& [id, text] : state_.texts) {
    if (text.scene == target) text.SetAlpha(1);
  }
  for (auto& [id, bar] : state_.bars) {
    if (bar.Scene() == target || bar.Scene() == core_.scenes.current) bar.SetPercent(kFullBar);
  }
}

}  // namespace nerth
