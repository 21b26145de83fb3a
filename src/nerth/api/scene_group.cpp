#include "nerth/api/scene_group.h"

namespace nerth {

std::optional<SceneHandles> SceneGroup::New(std::unique_ptr<SceneEvent> scene) {
  Scenes& scenes = state_.core.scenes;
  SceneRecord* record = scenes.Add(std::move(scene));
  if (!record) {
    // Running out of slots gets this line too, after its own.
    if (!scenes.Find(scenes.tryLoad)) state_.log.Line(kDoubleSceneLoading);
    return std::nullopt;
  }
  Variables& var = record->event->variables;
  return SceneHandles{*record->event, state_.global, WriteProxy(var, &record->varPublicList),
                      WriteProxy(var), var};
}

SceneEvent* SceneGroup::Callback() {
  SceneRecord* record = state_.core.scenes.Find(state_.core.scenes.last);
  return record ? record->event.get() : nullptr;
}

bool SceneGroup::Load(const SceneLoadRequest& request, std::string_view flag) {
  if (!state_.config.finishLoadScenes || state_.config.isLoadingSceneTransition) return false;

  SceneLoadRequest plain = request;
  plain.scene = state_.core.HeldName(request.scene);
  plain.fade = false;
  // A module that failed after its `New` has a record, but its scene was never built.
  if (!state_.core.scenes.Find(plain.scene) || !state_.loading.byScene.contains(plain.scene)) {
    state_.log("Scene '{}' not found!", state_.core.ModuleName(plain.scene));
    return false;
  }

  const bool announce = flag != kWhileLoading;
  if (request.fade.time) {
    state_.fade.Run(*request.fade.time, [this, plain, announce] { switch_.Run(plain, announce); });
    return false;
  }
  switch_.Run(plain, announce);
  return true;
}

}  // namespace nerth
