#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "nerth/common/earlier/operations.h"
#include "nerth/common/earlier/plain_state.h"

namespace nerth::earlier {

// Switches at once and at any time, start-up included. The target's callbacks may switch again.
class PlainSwitch {
 public:
  explicit PlainSwitch(PlainState& state) : core_(state.core), state_(state) {}
  virtual ~PlainSwitch() = default;

  void Load(std::string_view scene, const Fields& parameters = {}, bool keepSound = false);

 protected:
  // In the order of their use.
  virtual void OnBegin() = 0;
  virtual void OnHidden(ObjectRecord&) {}
  virtual void OnReset(ObjectRecord&) {}
  virtual void OnObjectsSwapped(const std::string& /*target*/) {}
  virtual void OnEnd(const std::string& target) = 0;

  Core& core_;
  PlainState& state_;

 private:
  void HideObjects();
  void ShowObjects(const std::string& scene);
};

// The `Scene` group of a revision, from its kind of scene and its switch.
template <typename Event, typename Switch>
class PlainSceneGroup : public Switch {
 public:
  using Switch::Switch;

  // Called by a scene's module while start-up loads it. Gives the scene's variables, or null if
  // the scene is refused.
  Variables* New(std::unique_ptr<Event> scene) {
    SceneRecord* record = this->core_.scenes.Add(std::move(scene));
    return record ? &record->event->variables : nullptr;
  }
  // The callbacks of the scene that was created last, or null.
  Event* Callback() { return this->core_.scenes.template LastAs<Event>(); }
  // Scene modules may call it, to no effect.
  void Register() {}

  Variables* GetInfo(std::string_view scene) { return FindVariables(this->core_, scene, "GetVar"); }
};

}  // namespace nerth::earlier
