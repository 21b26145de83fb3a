#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "nerth/common/log.h"
#include "nerth/common/scene_event.h"
#include "nerth/common/types.h"

namespace nerth {

// The name under which the first scene is held, and the owner of the pooled effect copies.
inline constexpr char kDefaultScene[] = "default";
inline constexpr char kEffectsScene[] = "effects";

// The callbacks that are probed, in the order of their probes.
enum class Callback {
  kLoop,
  kAccelerate,
  kShake,
  kCollider,
  kTouch,
  kButton,
  kMovement,
  kCache,
  kKeyPress,
  kMemoryWarning,
  kSystem,
  kPause,
};

std::string_view CallbackName(Callback callback);

struct SceneRecord {
  std::unique_ptr<BasicScene> event;
  std::set<std::string> varPublicList;
};

// Which callbacks of its scenes a module calls when their events come.
class CallbackRecord {
 public:
  virtual ~CallbackRecord() = default;
  virtual bool Runs(std::string_view scene, Callback callback) const = 0;
};

// Owns the scenes, which live for the whole run, and knows which one is current.
class Scenes {
 public:
  Scenes(Log& log, const CallbackRecord& callbacks) : log_(log), callbacks_(callbacks) {}

  // Records a scene under the name in `tryLoad`. A refusal logs its reason and gives null.
  SceneRecord* Add(std::unique_ptr<BasicScene> event);
  bool HasFreeSlot() const;

  SceneRecord* Find(std::string_view name) { return nerth::Find(records_, name); }
  const SceneRecord* Find(std::string_view name) const { return nerth::Find(records_, name); }
  // Throws if there is no such scene.
  BasicScene& EventOf(std::string_view name);
  // The scene that `last` names, as the module's own kind, or null.
  template <typename Scene>
  Scene* LastAs() {
    SceneRecord* record = Find(last);
    return record ? static_cast<Scene*>(record->event.get()) : nullptr;
  }
  // False for a name that has no scene.
  bool Runs(std::string_view name, Callback callback) const;

  // The scene that a definition names, or else the current one.
  const std::string& OrCurrent(const std::string& name) const {
    return name.empty() ? current : name;
  }
  // True while things may be created; otherwise it logs that `operation` came at the wrong time.
  bool CheckCanLoad(std::string_view operation) const;

  std::string current = kDefaultScene;
  std::string last = kDefaultScene;
  std::string tryLoad;
  std::set<std::string> built;  // The scenes whose `Loading` has been called.
  bool canLoad = false;

 private:
  Log& log_;
  const CallbackRecord& callbacks_;
  IdMap<SceneRecord> records_;
};

inline constexpr std::string_view kDoubleSceneLoading =
    "Failed! Double scene loading.. current scene not loaded.";

}  // namespace nerth
