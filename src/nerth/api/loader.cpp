/*
 * Supplies the start-up steps that the FullLoader base calls through virtual methods: completing
 * the configuration, preparing each scene's lists, trying its callbacks, making effect copies and
 * setting up adverts. Finish then makes the fade object and, outside builds, the developer
 * overlays, and loads the default scene. Results go into the shared FrameworkState or, through
 * `nerth_`, into the API's own groups.
 */
#include "nerth/api/loader.h"

#include "nerth/api/nerth_api.h"
#include "nerth/common/environment.h"
#include "nerth/common/pictures.h"

namespace nerth {
namespace {

constexpr int kUnitsPerScene = 10;
constexpr std::string_view kPlaceholderPackage = "org.example.unknown";

void DetectDevice(GameConfiguration& config, const engine::DeviceInfo& info) {
  // A desktop is taken for iOS only if its model is "iPhone" or "iPad"; with another model it is
  // taken for Android.
  const bool onIos = info.platformName == "iPhone OS" ||
                     (IsDesktop(info) && (info.model == "iPhone" || info.model == "iPad"));
  config.simulator = IsSimulator(info);
  config.platform = onIos ? "iOS" : "Android";
  if (onIos) {
    config.device = IosDevice(info);
  } else {
    config.device = info.model == "Kindle Fire" ? "KindleFire" : "Android";
  }
}

ScreenPreset PresetOf(const GameConfiguration& config) {
  // This test must precede the platform test, since an iPad's platform is also "iOS".
  if (config.device == "iPad") return ScreenPreset::kIPad;
  return config.platform == "Android" ? ScreenPreset::kAndroid : ScreenPreset::kIPhone;
}

// Callbacks that take an argument are tried with a neutral one. Real system events never carry
// `SystemEvent::kNone`, so a scene can tell a trial from an event.
Probes SceneEventProbes() {
  using enum Callback;
  const Probes own = {
      {kCache, &SceneEvent::Cache},
      {kKeyPress, [](SceneEvent& scene) { scene.KeyPress(""); }},
      {kMemoryWarning, &SceneEvent::MemoryWarning},
      {kSystem, [](SceneEvent& scene) { scene.System(SystemEvent::kNone); }},
      {kPause, [](SceneEvent& scene) { scene.Pause(PauseState::kNone); }},
  };
  Probes probes = MovementSceneProbes();
  probes.insert(probes.end(), own.begin(), own.end());
  return probes;
}

}  // namespace

// The base takes the API's factory and ranking group, which exist by now because NerthAPI declares
// its Game member after them.
Loader::Loader(NerthAPI& nerth, FrameworkState& state)
    : FullLoader(state, nerth.factory_, nerth.Ranking, kUnitsPerScene),
      nerth_(nerth),
      state_(state) {}

void Loader::CompleteConfiguration() {
  FillInNameAndVersion(core_);
  FillIn(core_, core_.config.package, kPlaceholderPackage, "game package", "package");
  LogStartingUp(core_);
  DetectDevice(core_.config, core_.engine.device.Info());
  // The preset depends on the device and platform, so detection has to come first.
  WorkOutScreens(core_, PresetOf(core_.config));
}

// This must run before items are defined for the scene, because Define drops an entry whose scene
// has no list. Calling it again is harmless to existing entries: try_emplace leaves a list that is
// already there as it is.
void Loader::MakeTables(const std::string& scene) {
  state_.loading.byScene.try_emplace(kEffectsScene);
  state_.loading.byScene.try_emplace(scene);
}

void Loader::Probe(const std::string& scene) { state_.probes.TryAll(scene, SceneEventProbes()); }

void Loader::Synchronize(const std::string& scene) {
  for (const auto& probe : SceneEventProbes()) {
    // A callback that does not pass the trial gets no log line.
    if (!state_.probes.Try(scene, probe)) continue;
    core_.log("{}() Event finded and registered{}..", CallbackName(probe.callback),
              probe.callback == Callback::kLoop ? " on" : "");
  }
  LogSynchronized(scene);
}

void Loader::MakeEffectPicture(const ImageRecord& image) {
  // The picture is placed at the hiding position and kept for as long as the loader lives.
  effectPictures_.push_back(PictureAt(core_, {image.path, image.size}, kHidePos));
}

void Loader::MakeEffectObject(EffectCopyPlan copy) {
  auto definition = copy.As<ObjectDefinition>();
  // The mark has to be set before New receives the definition.
  definition.isEffect = true;
  nerth_.Object.New(definition);
}

void Loader::SetUpAdverts() { nerth_.Ads.SetUp(); }

void Loader::Finish() {
  state_.fade.MakeFadeObject();
  // In a build `overlays_` stays empty, so its users have to test it first, as RecacheInterface
  // does.
  if (!core_.config.build) MakeDeveloperOverlays();
  EnterFirstScene();
}

void Loader::MakeDeveloperOverlays() {
  // The overlays must exist before the next step, which hands their text to the frame counter.
  nerth_.overlays_.emplace(core_, [this](const std::string& scene) { nerth_.Scene.Load(scene); });
  state_.fps.Start(nerth_.overlays_->fps.Text());
  LogLoadTime(" kbytes");
}

void Loader::EnterFirstScene() {
  core_.config.finishLoadScenes = true;
  state_.loadingInfo = core_.engine.display.NewText("LOADING", engine::kSystemFont, 32);
  state_.loadingInfo->position = core_.screens.Center();
  // The effect objects get their pictures here, ahead of the first scene.
  for (const LoadingEntry& entry : state_.loading.Of(kEffectsScene)) nerth_.Object.Cache(entry.id);

  nerth_.Scene.Load(kDefaultScene, kWhileLoading);
  // Set only after the first scene's Load has returned, and before the game's hooks run.
  core_.config.finish = true;
  for (const Action& hook : {state_.global.Initialize, state_.global.Start}) {
    // Each hook has its own guard, so Start still runs when Initialize throws.
    try {
      hook();
    } catch (...) {  // NOLINT(bugprone-empty-catch)
      // A game need not have either hook, and what a hook throws is no concern of start-up.
    }
  }
  // Now that the player sees the game, an alert can tell of trouble with the save.
  state_.settings.TellPlayer([this](const std::string& text) { nerth_.Alert.Show(text); });
}

}  // namespace nerth
