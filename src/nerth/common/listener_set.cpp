/*
 * Connects the engine's touch, frame and contact signals to the module's state and its dispatcher.
 * Each `ListenTo` method wraps its target in a callback and hands the subscription to `Keep`,
 * which stores and logs it. The callbacks hold references to the state, so they must not outlive
 * it.
 */
#include "nerth/common/listener_set.h"

namespace nerth {

void ListenerSet::ListenToTouches() {
  const auto onTouch = std::bind_front(&ObjectTouches::SendTouch, &state_.objectTouches);
  Keep(core_.engine.onTouch.Listen(onTouch), "Touch", "..");
}

void ListenerSet::ListenToTouchesAndMovement() {
  const auto onTouch = [this](const engine::Touch& touch) {
    // Movement goes first because `SendTouch` empties the list of touched ids.
    state_.objectTouches.SendMovement(touch);
    state_.objectTouches.SendTouch(touch);
  };
  Keep(core_.engine.onTouch.Listen(onTouch), "Touch", "..");
  // `Keep` logs one name for each subscription, and this one serves two systems.
  core_.log("Default system 'Movement' is already inserted..");
}

// `delay` is captured by reference and read anew each frame, so it must outlive the listener.
void ListenerSet::ListenToLoop(const FrameDelay& delay) {
  ListenToFrames("Loop", [this, &delay] { SendLoop(core_.dispatcher, delay); });
}

void ListenerSet::ListenToFrames(std::string_view system, Action step) {
  Keep(core_.engine.onFrame.Listen([run = std::move(step)](double) { run(); }), system, "..");
}

void ListenerSet::ListenToButtons() {
  const auto onButton = [this](const engine::Touch& touch) {
    state_.buttonTouches.onButton(touch);
  };
  Keep(core_.engine.onTouch.Listen(onButton), "Button", "..");
}

void ListenerSet::ListenToContacts(std::function<void(const engine::Contact&)> onCollider) {
  Keep(core_.engine.physics.onContact.Listen(std::move(onCollider)), "Collider", "!");
}

void ListenerSet::Keep(engine::Subscription listener, std::string_view system,
                       std::string_view ending) {
  listeners_.push_back(std::move(listener));
  core_.log("Default system '{}' is already inserted{}", system, ending);
}

void SendLoop(Dispatcher& dispatcher, const FrameDelay& delay) {
  dispatcher.Send(Callback::kLoop,
                  [&delay](PhysicsScene& scene) { scene.Loop(delay.Milliseconds()); });
}

}  // namespace nerth
