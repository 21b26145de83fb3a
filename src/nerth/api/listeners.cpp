/*
 * Connects engine events to the framework. The constructor registers the handlers; after that,
 * application, key and memory events go through the dispatcher to the scene, while frame events
 * drive movement, transitions, collisions, animations and timers on the shared state. Contacts
 * take a longer way: they are recorded at once and told to the scene later.
 */
#include "nerth/api/listeners.h"

#include "nerth/api/nerth_api.h"

namespace nerth {
namespace {

std::pair<SystemEvent, std::string_view> Translate(engine::ApplicationEvent event) {
  using enum engine::ApplicationEvent;
  if (event == kStart) return {SystemEvent::kStart, "start"};
  if (event == kExit) return {SystemEvent::kExit, "exit"};
  if (event == kSuspend) return {SystemEvent::kSuspend, "suspend"};
  // Whatever is not a start, exit or suspend is reported as a resume.
  return {SystemEvent::kResume, "resume"};
}

}  // namespace

Listeners::Listeners(NerthAPI& nerth, FrameworkState& state)
    : ListenerSet(state), nerth_(nerth), state_(state), core_(state.core) {
  // The handlers are bound to `this`, so the object must stay at its address while they are
  // registered; the loader builds it in place for that.
  Keep(core_.engine.onApplication.Listen(std::bind_front(&Listeners::onSystem, this)), "System",
       "!");
  ListenToTouchesAndMovement();
  ListenToLoop(state_.delay);
  ListenToFrames("Movimentation", [this] { state_.moves.onMovimentation(); });
  ListenToFrames("Transition", [this] { nerth_.Transition.onTransition(); });
  ListenToFrames("Collision", [this] { state_.contacts.onCollision(state_.bodies); });
  ListenToFrames("Animation",
                 [this] { state_.animations.onAnimation(state_.delay.Milliseconds()); });
  ListenToFrames("Timer", [this] { onTimer(); });
  ListenToButtons();
  state_.tilt.Listen(core_.config.Advanced().accelerometer);
  ListenToContacts(std::bind_front(&Listeners::onCollider, this));
  // In a simulator neither key presses nor memory warnings are listened to.
  if (!core_.config.simulator) ListenToDevice();
}

void Listeners::ListenToDevice() {
  engine::Engine& engine = core_.engine;
  if (core_.config.platform == "Android") {
    Keep(engine.onKey.Listen(std::bind_front(&Listeners::onKeyPress, this)), "KeyPress", "!");
  } else {
    Keep(engine.onMemoryWarning.Listen([this] { onMemoryWarning(); }), "MemoryWarning", "!");
  }
}

void Listeners::onSystem(engine::ApplicationEvent event) {
  const auto [kind, name] = Translate(event);
  core_.dispatcher.Send(
      Callback::kSystem, [kind = kind](SceneEvent& scene) { scene.System(kind); },
      fmt::format(": {}", name));
}

void Listeners::onTimer() {
  // The time is stored before the frame count uses it, and it moves on during a pause too. Waits
  // do not: they step only while the game is not paused.
  state_.gameTime = state_.time.Total();
  if (core_.config.Advanced().fps) state_.fps.CountFrame(state_.gameTime, /*uncounted=*/1);
  if (!nerth_.Pause.Get()) nerth_.Wait.Step();
}

// This can run in the middle of any operation that ends a contact, so the scene is told later.
void Listeners::onCollider(const engine::Contact& contact) {
  // Contacts dropped here are neither recorded nor told to the scene.
  if (state_.bullets.IsAfterHit(contact)) return;
  if (const auto phase = state_.contacts.Record(contact)) {
    // The contact and its phase are captured by copy, because the engine's reference need not last
    // until the timer fires.
    core_.timers.After(1, [this, contact, phase] {
      state_.contacts.Tell(contact.first.name, contact.second.name, *phase);
    });
  }
  // The removal comes after recording, so the hit is already noted when the bullet goes. It also
  // runs when Record returns no phase.
  state_.bullets.RemoveOnHit(contact);
}

void Listeners::onKeyPress(const engine::Key& key) {
  core_.dispatcher.Send(
      Callback::kKeyPress, [&key](SceneEvent& scene) { scene.KeyPress(key.name); },
      ": " + key.name);
}

void Listeners::onMemoryWarning() {
  core_.dispatcher.Send(Callback::kMemoryWarning, &SceneEvent::MemoryWarning, "..");
}

}  // namespace nerth
