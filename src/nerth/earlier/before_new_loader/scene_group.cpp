/*
 * Registers scenes, gives each one references to its own and the shared tables, and restores the
 * opacity of the current scene's objects during a switch.
 */
#include "nerth/earlier/before_new_loader/scene_group.h"

#include "nerth/common/earlier/operations.h"

namespace nerth::earlier::before_new_loader {

std::optional<SceneHandles> SceneGroup::New(std::unique_ptr<SceneEvent> scene) {
  if (!AddScene(std::move(scene))) return std::nullopt;
  // The accepted scene is now the last one, which `Callback` and the key of `locals_` rely on.
  SceneEvent& event = *Callback();
  return SceneHandles{event, locals_[core_.scenes.last], Public(), event.variables};
}

Variables* SceneGroup::GetInfo(std::string_view scene) {
  return FindVariables(core_, scene, "GetInfo");
}

void SceneGroup::OnItemsSwapped(const std::string& target) {
  for (auto& [id, object] : core_.objects) {
    if (object.scene == core_.scenes.current) object.ResetAlpha();
  }
  overlays_.Enter(target);
}

}  // namespace nerth::earlier::before_new_loader
