#include "nerth/api/listeners.h"

#include "nerth/api/nerth_api.h"

namespace nerth {
namespace {

std::pair<SystemEvent, std::string_view> Translate(engine::ApplicationEvent event) {
  using enum engine::ApplicationEvent;
  if (event == kStart) return {SystemEvent::kStart, "start"};
  if (event == kExit) return {SystemEvent::kExit, "exit"};
  if (event == kSuspend) return {SystemEvent::kSuspend, "suspend"};
  return {SystemEvent::kResume, "resume"};
}

}  // namespace

Listeners::Listeners(NerthAPI& nerth, FrameworkState& state)
    : nerth_(nerth), state_(state), core_(state.core) {
  engine::Engine& engine = core_.engine;
  Keep(engine.onApplication.Listen(std::bind_front(&Listeners::onSystem, this)), "System", "!");
  Keep(engine.onTouch.Listen(std::bind_front(&Listeners::onTouch, this)), "Touch", "..");
  core_.log("Default system 'Movement' is already inserted..");
  ListenToFrames();
  const auto onButton = [this](const engine::Touch& touch) {
    state_.buttonTouches.onButton(touch);
  };
  Keep(engine.onTouch.Listen(onButton), "Button", "..");
  state_.tilt.Listen(core_.config.Advanced().accelerometer);
  Keep(engine.physics.onContact.Listen(std::bind_front(&Listeners::onCollider, this)), "Collider",
       "!");
  if (!core_.config.simulator) ListenToDevice();
}

void Listeners::ListenToFrames() {
  const std::pair<std::string_view, Action> steps[] = {
      {"Loop", [this] { onLoop(); }},
      {"Movimentation", [this] { state_.moves.onMovimentation(); }},
      {"Transition", [this] { nerth_.Transition.onTransition(); }},
      {"Collision", [this] { onCollision(); }},
      {"Animation", [this] { state_.animations.onAnimation(state_.time.Delay()); }},
      {"Timer", [this] { onTimer(); }},
  };
  for (const auto& [system, action] : steps) {
    Keep(core_.engine.onFrame.Listen([step = action](double) { step(); }), system, "..");
  }
}

void Listeners::ListenToDevice() {
  engine::Engine& engine = core_.engine;
  if (core_.config.platform == "Android") {
    Keep(engine.onKey.Listen(std::bind_front(&Listeners::onKeyPress, this)), "KeyPress", "!");
  } else {
    Keep(engine.onMemoryWarning.Listen([this] { onMemoryWarning(); }), "MemoryWarning", "!");
  }
}

void Listeners::Keep(engine::Subscription listener, std::string_view system,
                     std::string_view ending) {
  listeners_.push_back(std::move(listener));
  core_.log("Default system '{}' is already inserted{}", system, ending);
}

void Listeners::onSystem(engine::ApplicationEvent event) {
  const auto [kind, name] = Translate(event);
  core_.dispatcher.Send(
      Callback::kSystem, [kind = kind](SceneEvent& scene) { scene.System(kind); },
      fmt::format(": {}", name));
}

void Listeners::onTouch(const engine::Touch& touch) {
  state_.objectTouches.SendMovement(touch);
  state_.objectTouches.SendTouch(touch);
}

void Listeners::onLoop() {
  core_.dispatcher.Send(Callback::kLoop,
                        [this](SceneEvent& scene) { scene.Loop(state_.time.Delay()); });
}

void Listeners::onCollision() {
  state_.bodies.SyncCurrentScene();
  state_.contacts.TellStaying();
}

void Listeners::onTimer() {
  state_.gameTime = state_.time.Total();
  if (core_.config.Advanced().fps) {
    state_.fps.CountFrame(state_.gameTime, [this](int frames) {
      if (frames > 1) nerth_.Function.SetFPS(frames - 1);
    });
  }
  if (!nerth_.Pause.Get()) nerth_.Wait.Step();
}

// This can run in the middle of any operation that ends a contact, so the scene is told later.
void Listeners::onCollider(const engine::Contact& contact) {
  if (state_.bullets.IsAfterHit(contact)) return;
  if (const auto phase = state_.contacts.Record(contact)) {
    core_.timers.After(1, [this, contact, phase] {
      state_.contacts.Tell(contact.first.name, contact.second.name, *phase);
    });
  }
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
