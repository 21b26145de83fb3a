#pragma once

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "engine/engine.h"
#include "nerth/common/configuration.h"
#include "nerth/common/dispatcher.h"
#include "nerth/common/log.h"
#include "nerth/common/objects.h"
#include "nerth/common/scenes.h"
#include "nerth/common/screens.h"

namespace nerth {

// What every framework module has, and every building block stands on. Each module has its own.
struct Core {
  // Runs `change` on the object, if there is one.
  template <typename Change>
  void WithObject(std::string_view id, Change change) {
    if (ObjectRecord* object = Find(objects, id)) change(*object);
  }

  // What `read` gives for the object, or nothing if there is none.
  template <typename Read>
  auto ReadObject(std::string_view id, Read read) const {
    using Result = std::remove_cvref_t<std::invoke_result_t<Read, const ObjectRecord&>>;
    const ObjectRecord* object = Find(objects, id);
    return object ? std::optional<Result>(std::invoke(read, *object)) : std::nullopt;
  }

  void Show(std::string_view id) {
    WithObject(id, [this](ObjectRecord& object) { placement.Show(object); });
  }
  void Hide(std::string_view id) {
    WithObject(id, [this](ObjectRecord& object) { placement.Hide(object); });
  }

  // The ids of a scene's objects as they are now.
  Ids ObjectsOf(std::string_view scene) const {
    Ids ids;
    for (const auto& [id, object] : objects) {
      if (object.scene == scene) ids.push_back(id);
    }
    return ids;
  }

  bool HasBodies(std::string_view scene) const {
    return std::ranges::any_of(objects, [scene](const auto& entry) {
      return entry.second.scene == scene && entry.second.physics;
    });
  }

  // The first scene is known by its module's name and held as "default".
  std::string HeldName(std::string_view scene) const {
    return std::string(scene == config.file ? kDefaultScene : scene);
  }
  std::string ModuleName(std::string_view scene) const {
    return scene == kDefaultScene ? config.file : std::string(scene);
  }
  // Whether a switch can enter the scene, named either way. A module that failed after its `New`
  // has a record, but its scene was never built.
  bool HasScene(std::string_view scene) const {
    const std::string held = HeldName(scene);
    return scenes.Find(held) && scenes.built.contains(held);
  }

  engine::Engine& engine;
  GameConfiguration& config;
  Log& log;
  Placement& placement;
  const CallbackRecord& callbacks;

  Screens screens{};
  Objects objects{};
  Scenes scenes{log, callbacks};
  Dispatcher dispatcher{scenes, log};
  engine::Timers timers{engine.clock};
};

}  // namespace nerth
