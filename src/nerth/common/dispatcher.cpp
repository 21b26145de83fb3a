#include "nerth/common/dispatcher.h"

namespace nerth {
namespace {

void CallWithDummies(SceneEvent& scene, Callback callback) {
  constexpr Point kNowhere{-1, -1};
  // clang-format off
  switch (callback) {
    case Callback::kLoop:          return scene.Loop(0);
    case Callback::kAccelerate:    return scene.Accelerate({0, 0});
    case Callback::kShake:         return scene.Shake();
    case Callback::kCollider:      return scene.Collider("", "", ContactPhase::kNone);
    case Callback::kTouch:         return scene.Touch(kNowhere, "");
    case Callback::kButton:        return scene.Button("", false);
    case Callback::kMovement:      return scene.Movement(kNowhere, MovementPhase::kNone);
    case Callback::kCache:         return scene.Cache();
    case Callback::kKeyPress:      return scene.KeyPress("");
    case Callback::kMemoryWarning: return scene.MemoryWarning();
    case Callback::kSystem:        return scene.System(SystemEvent::kNone);
    case Callback::kPause:         return scene.Pause(PauseState::kNone);
  }
  // clang-format on
}

}  // namespace

void Dispatcher::Send(Callback callback, const Invocation& invoke, std::string_view note) {
  if (Runs(callback) && !muted_.contains(callback)) Force(callback, invoke, note);
}

void Dispatcher::Force(Callback callback, const Invocation& invoke, std::string_view note) {
  Call(scenes_.current, CallbackName(callback), invoke, note);
}

void Dispatcher::Call(std::string_view scene, std::string_view name, const Invocation& invoke,
                      std::string_view note) {
  try {
    invoke(scenes_.EventOf(scene));
  } catch (const std::exception& error) {
    log_("Event:{}() failed or not found{}", name, note);
    log_.Detail(error.what());
    if (!dynamic_cast<const UndefinedCallback*>(&error)) {
      lastFailure_ = fmt::format("{}: {}", name, error.what());
    }
  }
}

bool Dispatcher::Probe(std::string_view scene, Callback callback) {
  SceneRecord* record = scenes_.Find(scene);
  if (!record) return false;
  try {
    CallWithDummies(*record->event, callback);
  } catch (const std::exception&) {
    return false;
  }
  record->eventsRunning.insert(callback);
  return true;
}

}  // namespace nerth
