#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/sdl/handles.h"
#include "game/widgets.h"
#include "support/folders.h"

namespace game {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
// Twenty and thirty milliseconds of stereo samples.
constexpr std::size_t kEdge = kRate / 50 * kStereo;
constexpr std::size_t kBurst = kRate / 33 * kStereo;
// The fights play their effects at the framework's default volume.
constexpr double kEffectVolume = 1;
// Where the game's mixer starts to bend the sum of its channels.
constexpr double kKnee = 0.7;

using Samples = std::vector<double>;

double Decibels(double level) { return 20 * std::log10(level); }

double Level(std::span<const double> samples) {
  double energy = 0;
  for (double sample : samples) energy += sample * sample;
  return Decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

double Peak(std::span<const double> samples) {
  double peak = 0;
  for (double sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The largest difference between neighbouring samples of one channel.
double LargestStep(std::span<const double> samples) {
  double step = 0;
  for (std::size_t i = kStereo; i < samples.size(); ++i) {
    step = std::max(step, std::abs(samples[i] - samples[i - kStereo]));
  }
  return step;
}

// The level of each stretch of `length` samples, lined up one after another.
std::vector<double> Levels(std::span<const double> samples, std::size_t length) {
  std::vector<double> levels;
  for (std::size_t at = 0; at + length <= samples.size(); at += length) {
    levels.push_back(Level(samples.subspan(at, length)));
  }
  return levels;
}

// The sounds as the game's mixer decodes them: the same decoder, which drops what the encoder
// adds at either end, and the same output format.
class Decoded : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, 1024, nullptr, 0), 0);
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Stereo samples from -1 to 1, scaled by the volume at which the game plays them.
  static Samples Decode(const char* file, double volume = 1) {
    const engine::Handle<Mix_Chunk, Mix_FreeChunk> chunk(
        Mix_LoadWAV((support::AssetFolder() / file).c_str()));
    if (!chunk) return {};
    const std::span pcm(reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16));
    Samples samples;
    for (Sint16 sample : pcm) samples.push_back(volume * sample / -SDL_MIN_SINT16);
    return samples;
  }
};

// The game loops the music from its last sample straight to its first.
TEST_F(Decoded, TheMusicLeadsFromItsEndIntoItsStart) {
  // The encoder's delay, left in by a decoder that ignores it, lies 40 dB or more below the music.
  constexpr double kGreatestDrop = 20;
  for (const char* file : {"sound-menu.mp3", "sound-challenge.mp3"}) {
    SCOPED_TRACE(file);
    const Samples music = Decode(file);
    ASSERT_GT(music.size(), 2 * kEdge);
    const std::span<const double> start = std::span(music).first(kEdge);
    const std::span<const double> end = std::span(music).last(kEdge);
    EXPECT_GT(Level(start), Level(music) - kGreatestDrop);
    EXPECT_GT(Level(end), Level(music) - kGreatestDrop);

    Samples seam(end.last(kStereo).begin(), end.last(kStereo).end());
    seam.insert(seam.end(), start.begin(), start.begin() + kStereo);
    EXPECT_LE(LargestStep(seam), std::max(LargestStep(start), LargestStep(end)));
  }
}

TEST_F(Decoded, TheShotIsHeardOverTheFightMusicAndNothingClipsWithAnExplosion) {
  const Samples music = Decode("sound-challenge.mp3", ChallengeMusic().volume);
  const Samples shot = Decode("sound-shoot.mp3", kEffectVolume);
  const Samples explosion = Decode("sound-explosion.mp3", kEffectVolume);
  ASSERT_GT(shot.size(), kBurst);

  // Its first thirtieth of a second against the louder tenth of the music's.
  std::vector<double> levels = Levels(music, kBurst);
  const auto louder = levels.begin() + static_cast<std::ptrdiff_t>(levels.size() * 9 / 10);
  std::nth_element(levels.begin(), louder, levels.end());
  EXPECT_GT(Level(std::span(shot).first(kBurst)), *louder);

  EXPECT_LT(Peak(music) + Peak(shot) + Peak(explosion), kKnee);
}

}  // namespace
}  // namespace game
