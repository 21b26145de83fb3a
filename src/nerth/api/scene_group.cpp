#include "nerth/api/scene_group.h"

namespace nerth {

std::optional<SceneHandles> SceneGroup::New(std::unique_ptr<SceneEvent> scene) {
  SceneRecord* record = AddScene(std::move(scene));
  if (!record) return std::nullopt;
  Variables& var = record->event->variables;
  return SceneHandles{*Callback(), state_.global, WriteProxy(var, &record->varPublicList),
                      WriteProxy(var), var};
}

}  // namespace nerth
