#include "nerth/api/loader.h"

#include "nerth/api/environment.h"
#include "nerth/api/nerth_api.h"
#include "nerth/common/pictures.h"

namespace nerth {
namespace {

constexpr double kTick = 1;
// Long enough to read the log.
constexpr double kPauseAfterFailure = 3000;
constexpr double kSplashFadeTime = 2000;
constexpr int kUnitsPerScene = 10;
constexpr double kEffectFrameTime = 100;

std::string EffectImage(const EffectEntry& effect, int copy, std::size_t file) {
  return fmt::format("{}_{}", EffectCopyId(effect.name, copy), file);
}

}  // namespace

void Loader::Init(GameConfiguration configuration) {
  core_.config = std::move(configuration);
  CompleteConfiguration(core_);

  splash_ = PictureAt(core_, {*core_.config.screen, core_.screens.Full()}, core_.screens.Center());
  splash_->alpha = 0;
  core_.engine.tweens.Fade(*splash_, 1, kSplashFadeTime);

  const int total = ProgressTotal(core_.config, kUnitsPerScene);
  core_.log("Loading {} files in project..\n", total);
  progress_.emplace(core_, total);
  InitImages();
}

void Loader::Init(std::string_view stage) {
  const IdMap<void (Loader::*)()> stages = {
      {"afterImages", &Loader::AfterImages},   {"afterSounds", &Loader::AfterSounds},
      {"afterDefault", &Loader::AfterDefault}, {"afterScenes", &Loader::AfterScenes},
      {"afterEffects", &Loader::AfterEffects},
  };
  if (const auto* run = Find(stages, stage)) {
    std::invoke(*run, this);
  } else {
    core_.log("The game has failed to start.. missing basic info.");
  }
}

void Loader::InitImages(std::size_t done) {
  if (done >= core_.config.images.size()) return Init("afterImages");
  ImageEntry& image = core_.config.images[done];
  state_.images[image.name] = {image.file,
                               ResolveSize(image.size, FULLSCREEN, core_.screens.Full())};
  core_.log("Image file '{}' load sucessfull..", image.file);
  Continue(1, kTick, [this, done] { InitImages(done + 1); });
}

void Loader::AfterImages() {
  core_.log.Blank();
  InitSounds();
}

void Loader::InitSounds(std::size_t done) {
  if (done >= core_.config.sounds.size()) return Init("afterSounds");
  const SoundEntry& sound = core_.config.sounds[done];
  const bool loaded = state_.sounds.Load(sound);
  if (!loaded) {
    core_.log("Failed to load sound file '{}'..", sound.file);
    core_.log.Detail("If the file is there, try restarting the development tool..\n");
  }
  Continue(1, loaded ? kTick : kPauseAfterFailure, [this, done] { InitSounds(done + 1); });
}

void Loader::AfterSounds() {
  core_.log("Loading user preferences from file.. done!");
  if (core_.config.first) state_.settings.Save();
  state_.settings.Load();
  core_.log("All resource is sucessfull loaded!\n");
  core_.log("Starting up loading scenes..\n");
  builder_.BuildFirst();
  Continue(kFirstSceneUnits, kTick, [this] { Init("afterDefault"); });
}

void Loader::InitScenes(std::size_t done) {
  if (done >= core_.config.scenes.size()) return Init("afterScenes");
  const std::string& scene = core_.config.scenes[done];
  const auto next = [this, done] { InitScenes(done + 1); };
  if (builder_.IsBuilt(scene)) {
    core_.log("Failed! You can't load the same scene '{}' two times..", scene);
    return Continue(0, kTick, next);
  }
  Continue(kUnitsPerScene, builder_.Build(scene) ? kTick : kPauseAfterFailure, next);
}

void Loader::AfterScenes() {
  core_.scenes.canLoad = true;
  if (!core_.config.effects.empty()) {
    core_.log.Blank();
    core_.log("Starting loading particle effects..");
  }
  InitEffects();
}

void Loader::InitEffects(std::size_t done) {
  if (done >= core_.config.effects.size()) return Init("afterEffects");
  InitEffectsPerFile(1, done, core_.config.effects[done].count);
}

void Loader::InitEffectsPerFile(std::size_t file, std::size_t effect, int copy) {
  EffectEntry& entry = core_.config.effects.at(effect);
  if (copy < 1) {
    for (int number = 1; number <= entry.count; ++number) MakeEffectCopy(entry, number);
    return Continue(0, kTick, [this, effect] { InitEffects(effect + 1); });
  }
  if (file > entry.files.size()) return InitEffectsPerFile(1, effect, copy - 1);

  const std::string& path = entry.files[file - 1];
  state_.images[EffectImage(entry, copy, file)] = {
      path, ResolveSize(entry.size, kFullScreenEffect, core_.screens.Full())};
  core_.log("Image file '{}' load sucessfull..", path);
  Continue(1, kTick, [=, this] { InitEffectsPerFile(file + 1, effect, copy); });
}

void Loader::MakeEffectCopy(const EffectEntry& effect, int copy) {
  ObjectDefinition definition{.id = EffectCopyId(effect.name, copy),
                              .image = EffectImage(effect, copy, 1),
                              .scene = kEffectsScene,
                              .isEffect = true};
  AnimationDefinition& animation = definition.animation[kDefaultAnimation];
  animation.delay = kEffectFrameTime;
  for (std::size_t file = 1; file <= effect.files.size(); ++file) {
    animation.frames.push_back(static_cast<int>(file));
    if (file > 1) definition.frame.push_back(EffectImage(effect, copy, file));
  }
  nerth_.Object.New(definition);
  state_.effects.AddCopy(effect.name, definition.id);
}

void Loader::AfterEffects() {
  core_.scenes.canLoad = false;
  builder_.StartFirst();
  state_.locks.Restore(state_.settings.Find(kUnlockedKey));
  core_.log("{} is sucessfull loaded!\n", nerth_.Info.Name());

  listeners_.emplace(nerth_, state_);
  nerth_.Ads.SetUp();
  nerth_.Ranking.SetUp();
  progress_.reset();
  splash_.reset();
  core_.log("Finish loading system modules!\n");

  state_.fade.MakeFadeObject();
  if (!core_.config.build) MakeDeveloperOverlays();
  EnterFirstScene();
}

void Loader::MakeDeveloperOverlays() {
  nerth_.overlays_.emplace(core_, [this](const std::string& scene) { nerth_.Scene.Load(scene); });
  state_.fps.Start();
  const double kilobytes = static_cast<double>(core_.engine.display.TextureBytes()) * 0.001;
  core_.log("Game loaded in {:.0f}ms.. using {} kbytes in memory!\n", state_.time.Total(),
            NumberText(SetDecimalPrecision(kilobytes, 0)));
}

void Loader::EnterFirstScene() {
  core_.config.finishLoadScenes = true;
  state_.loadingInfo = core_.engine.display.NewText("LOADING", engine::kSystemFont, 32);
  state_.loadingInfo->position = core_.screens.Center();
  for (const LoadingEntry& entry : state_.loading.Of(kEffectsScene)) nerth_.Object.Cache(entry.id);
  nerth_.Scene.Load(kDefaultScene, kWhileLoading);
  core_.config.finish = true;

  for (const Action& hook : {state_.global.Initialize, state_.global.Start}) {
    try {
      hook();
    } catch (const std::exception&) {
      // A game need not have either hook.
    }
  }
}

void Loader::Continue(int units, double delay, Action next) {
  if (progress_) progress_->Advance(units);
  core_.timers.After(delay, std::move(next));
}

}  // namespace nerth
