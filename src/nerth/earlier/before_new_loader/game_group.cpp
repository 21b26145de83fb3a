/*
 * Runs the last steps of start-up and the listeners that serve the game afterwards. Frame events
 * go to the shared moves, contacts, animations and frame counter, while engine contacts pass
 * through the bullets on their way to the scene. `Finish` makes the overlays and then loads the
 * first scene.
 */
#include "nerth/earlier/before_new_loader/game_group.h"

namespace nerth::earlier::before_new_loader {
namespace {

constexpr std::string_view kPopUpType = "popupservice";

}  // namespace

void GameGroup::MakeEffectObject(EffectCopyPlan copy) {
  auto definition = copy.As<ObjectDefinition>();
  definition.isEffect = true;
  objects_.New(definition);
}

void GameGroup::Listen() {
  listeners_.ListenToTouchesAndMovement();
  listeners_.ListenToLoop(state_.delay);
  listeners_.ListenToFrames("Movimentation", [this] { state_.moves.onMovimentation(); });
  listeners_.ListenToFrames("Collision", [this] { state_.contacts.onCollision(state_.bodies); });
  listeners_.ListenToFrames("Animation",
                            [this] { state_.animations.onAnimation(state_.delay.Milliseconds()); });
  listeners_.ListenToFrames("Timer", [this] { onTimer(); });
  listeners_.ListenToButtons();
  state_.tilt.Listen(kAccelerometerRate);
  listeners_.ListenToContacts(std::bind_front(&GameGroup::onCollider, this));
}

void GameGroup::SetUpAdverts() {
  earlier::SetUpAdverts(core_, kPopUpType, [this](const AdEntry& entry) {
    const Point position = BannerPosition(*core_.config.device, core_.config.IsLandscape());
    // In the simulator the test advert takes the banner's place, and the return keeps the library
    // from being called.
    if (core_.config.simulator) return state_.overlays.ShowTestAdvert(position);
    ShowLibraryBanner(core_, entry, position);
  });
}

void GameGroup::Finish() {
  if (core_.config.build) {
    // Both branches make the fade's sheet before the first scene loads; in the other one `Make`
    // does it.
    state_.fade.MakeFadeObject();
    state_.log.consoleText = {};
  } else {
    state_.overlays.Make([this](const std::string& scene) { scenes_.Load(scene); });
    LogLoadTime(" kbytes");
  }
  // The two flags enclose the first load: while it runs, `finishLoadScenes` is already true and
  // `finish` still has its earlier value.
  core_.config.finishLoadScenes = true;
  scenes_.Load(kDefaultScene, kWhileLoading);
  core_.config.finish = true;
}

void GameGroup::onTimer() {
  if (core_.config.Advanced().fps) state_.fps.CountFrame(state_.time.Total(), /*uncounted=*/1);
}

void GameGroup::onCollider(const engine::Contact& contact) {
  // A contact that comes after the bullet's hit is dropped before the scene hears of it.
  if (state_.bullets.IsAfterHit(contact)) return;
  TellAtOnce(state_.contacts, contact);
  // Removal comes last, so the scene's callback runs before the bullet is taken away.
  state_.bullets.RemoveOnHit(contact);
}

}  // namespace nerth::earlier::before_new_loader
