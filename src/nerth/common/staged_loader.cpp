/*
 * Runs start-up as a chain of short steps on timers. Each step handles one item and passes the
 * next to Continue, which advances the progress bar and later runs that step through RunItem. When
 * a list is used up, the string overload of Init picks the stage that follows: images, sounds,
 * scenes, then effects. The lists are read from core_.config, so StartWith has to fill it before
 * the first stage.
 */
#include "nerth/common/staged_loader.h"

#include "engine/shown_text.h"
#include "nerth/common/failure.h"
#include "nerth/common/pictures.h"
#include "nerth/common/strings.h"

namespace nerth {
namespace {

constexpr double kEffectFrameTime = 100;
constexpr int kFailedStartStatus = 1;

// Loading an effect's images and making its copies both take the name from here, so the two agree
// on it.
std::string EffectImage(const EffectEntry& effect, int copy, std::size_t file) {
  return fmt::format("{}_{}", EffectCopyId(effect.name, copy), file);
}

}  // namespace

void StagedLoader::Init(GameConfiguration configuration) {
  RunItem([this, &configuration] { StartWith(std::move(configuration)); });
}

void StagedLoader::StartWith(GameConfiguration configuration) {
  core_.config = std::move(configuration);
  CompleteConfiguration();

  // config.screen is dereferenced without a test, so it must be set by the end of
  // CompleteConfiguration.
  splash_ = PictureAt(core_, {*core_.config.screen, core_.screens.Full()}, core_.screens.Center());
  Begin(*splash_);

  const int total = ProgressTotal(core_.config, style_.unitsPerScene);
  core_.log("Loading {} files in project..{}", total, style_.headingEnd);
  // The bar has to exist before InitImages, because Continue advances it only if it is there.
  progress_.emplace(core_, total);
  InitImages();
}

void StagedLoader::Init(std::string_view stage) {
  const IdMap<void (StagedLoader::*)()> stages = {
      {"afterImages", &StagedLoader::AfterImages},   {"afterSounds", &StagedLoader::AfterSounds},
      {"afterDefault", &StagedLoader::AfterDefault}, {"afterScenes", &StagedLoader::AfterScenes},
      {"afterEffects", &StagedLoader::AfterEffects},
  };
  if (const auto* run = Find(stages, stage)) {
    std::invoke(*run, this);
  } else {
    // Nothing is scheduled for an unknown stage, so the chain stops here.
    core_.log("The game has failed to start.. missing basic info.");
  }
}

void StagedLoader::InitImages(std::size_t done) {
  // The index is also the end test: with 2 images the calls come with done 0, 1 and 2, and the
  // last one moves on to the next stage.
  if (done >= core_.config.images.size()) return Init("afterImages");
  ImageEntry& image = core_.config.images[done];
  AddImage(image.name,
           {image.file, ResolveSize(image.size, style_.fullScreen, core_.screens.Full())});
  Continue(1, kTick, [this, done] { InitImages(done + 1); });
}

void StagedLoader::AfterImages() {
  BeforeSounds();
  InitSounds();
}

void StagedLoader::InitSounds(std::size_t done) {
  if (done >= core_.config.sounds.size()) return Init("afterSounds");
  const SoundEntry& sound = core_.config.sounds[done];
  // A sound that fails to load still counts as one unit and does not break the chain; only the
  // wait before the next item may differ.
  const double delay = state_.sounds.Load(sound) ? kTick : WaitAfterFailedSound(sound);
  Continue(1, delay, [this, done] { InitSounds(done + 1); });
}

void StagedLoader::AfterSounds() {
  core_.log("Loading user preferences from file.. done!");
  if (core_.config.first) state_.settings.Save();
  state_.settings.Load();
  core_.log("All resource is sucessfull loaded!\n");
  core_.log("Starting up loading scenes..{}", style_.headingEnd);
  BuildFirst();
  Continue(kFirstSceneUnits, kTick, [this] { Init("afterDefault"); });
}

void StagedLoader::InitScenes(std::size_t done) {
  if (done >= core_.config.scenes.size()) return Init("afterScenes");
  const std::string& scene = core_.config.scenes[done];
  const auto next = [this, done] { InitScenes(done + 1); };
  // A skipped scene adds 0 units to the progress, and the chain still goes on to the next name.
  if (core_.scenes.built.contains(scene) || scene == kEffectsScene) {
    core_.log("Failed! You can't load the same scene '{}' two times..", scene);
    return Continue(0, kTick, next);
  }
  Continue(style_.unitsPerScene, Build(scene) ? kTick : WaitAfterFailedScene(scene), next);
}

void StagedLoader::AfterScenes() {
  // Stays set while the effects load; AfterEffects clears it before StartFirst.
  core_.scenes.canLoad = true;
  if (!core_.config.effects.empty()) {
    core_.log.Blank();
    core_.log("Starting loading particle effects..");
  }
  InitEffects();
}

void StagedLoader::InitEffects(std::size_t done) {
  if (done >= core_.config.effects.size()) return Init("afterEffects");
  InitEffectsPerFile(1, done, core_.config.effects[done].count);
}

// Files count up within a copy, and copies count down. With 2 files and 2 copies, (file, copy)
// runs (1,2), (2,2), (3,2), (1,1), (2,1), (3,1), (1,0). A file past the end steps to the next copy
// without a timer, and copy 0 ends the effect.
void StagedLoader::InitEffectsPerFile(std::size_t file, std::size_t effect, int copy) {
  EffectEntry& entry = core_.config.effects.at(effect);
  if (copy < 1) {
    // The objects wait until the images of all copies have been through AddImage, since each
    // object names the images of all its files. A count of 0 makes none.
    for (int number = 1; number <= entry.count; ++number) MakeEffectCopy(entry, number);
    return Continue(0, kTick, [this, effect] { InitEffects(effect + 1); });
  }
  if (file > entry.files.size()) return InitEffectsPerFile(1, effect, copy - 1);

  const Size size = ResolveSize(entry.size, kFullScreenEffect, core_.screens.Full());
  const ImageRecord image{entry.files[file - 1], size};
  if (AddImage(EffectImage(entry, copy, file), image)) MakeEffectPicture(image);
  Continue(1, kTick, [=, this] { InitEffectsPerFile(file + 1, effect, copy); });
}

void StagedLoader::AfterEffects() {
  core_.scenes.canLoad = false;
  StartFirst();
  RestoreUnlocks();
  core_.log("{} is sucessfull loaded!\n", core_.config.name.value_or(""));

  Listen();
  SetUpAdverts();
  rankings_.SetUp();

  // The bar and the splash stay up through the set-up steps above and are gone before Finish runs.
  progress_.reset();
  splash_.reset();
  core_.log("Finish loading system modules!\n");
  Finish();
}

void StagedLoader::LogLoadTime(std::string_view unit) {
  // A kilobyte is 1000 bytes here: 2345678 bytes become 2345.678 and are logged as 2346.
  const double kilobytes = static_cast<double>(core_.engine.display.TextureBytes()) * 0.001;
  core_.log("Game loaded in {}ms.. using {}{} in memory!\n", NumberText(state_.time.Total()),
            NumberText(SetDecimalPrecision(kilobytes, 0)), unit);
}

bool StagedLoader::AddImage(const std::string& name, const ImageRecord& image) {
  if (!factory_.AddImage(name, image)) return false;
  core_.log("Image file '{}' load sucessfull..", image.path);
  return true;
}

void StagedLoader::MakeEffectCopy(const EffectEntry& effect, int number) {
  EffectCopyPlan copy{.id = EffectCopyId(effect.name, number),
                      .image = EffectImage(effect, number, 1),
                      .animation = {.delay = kEffectFrameTime}};
  for (std::size_t file = 1; file <= effect.files.size(); ++file) {
    copy.animation.frames.push_back(static_cast<int>(file));
    // The first file is already the copy's main image, so only later ones are added. Three files
    // give animation frames 1, 2, 3 but only files 2 and 3 in this list.
    if (file > 1) copy.frame.push_back(EffectImage(effect, number, file));
  }
  MakeEffectObject(copy);
  state_.effects.AddCopy(effect.name, copy.id);
}

void StagedLoader::Continue(int units, double delay, Action next) {
  if (progress_) progress_->Advance(units);
  // The timer fires after the current RunItem has returned, so the next step needs a RunItem of
  // its own to have its exceptions caught.
  core_.timers.After(delay, [this, next = std::move(next)] { RunItem(next); });
}

void StagedLoader::RunItem(const Action& item) {
  if (const auto why = FailureOf(item)) GiveUp(*why);
}

void StagedLoader::GiveUp(std::string_view why) {
  core_.engine.console.Error(engine::Escaped(fmt::format("The game cannot start: {}", why)));
  core_.engine.Exit(kFailedStartStatus);
}

}  // namespace nerth
