#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nerth/common/types.h"

namespace nerth {

enum class ItemKind { kObject, kText, kLine, kBar };

struct LoadingEntry {
  std::string id;
  ItemKind kind;
};

// What each scene has created, in order, and what of the current scene is loaded.
struct LoadingLists {
  void Define(const std::string& id, ItemKind kind, std::string_view scene) {
    if (auto* list = Find(byScene, scene)) list->push_back({id, kind});
  }

  // Prefab copies come and go for the whole run, so their entries must not pile up.
  void DropObject(std::string_view id, std::string_view scene) {
    std::erase(cachedObjects, id);
    if (auto* list = Find(byScene, scene)) {
      std::erase_if(*list, [id](const LoadingEntry& entry) {
        return entry.kind == ItemKind::kObject && entry.id == id;
      });
    }
  }

  // A copy, to walk while the list changes.
  std::vector<LoadingEntry> Of(std::string_view scene) const {
    const auto* list = Find(byScene, scene);
    return list ? *list : std::vector<LoadingEntry>{};
  }

  IdMap<std::vector<LoadingEntry>> byScene;
  Ids cachedObjects;  // Without the buttons.
  Ids cachedTexts;
  // The ids that a scene's `Cache` callback has named; present only while that callback runs.
  std::optional<Ids> cacheSystem;
};

}  // namespace nerth
