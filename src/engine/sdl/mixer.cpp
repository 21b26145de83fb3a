/*
 * Plays the game's sounds on numbered channels through SDL_mixer. Open hands out a mixer only if
 * the device opened; Decode then turns a file into an effect or a piece of music, and Play starts
 * it. SDL_mixer has one music player beside its channels, so musicChannel_ names the channel that
 * stands for it, and the Apply methods use that to choose between the two. Volume and pause are
 * kept per channel, with suspended_ on top of them.
 */
#include "engine/sdl/mixer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/media_headers.h"
#include "engine/sdl/muted_errors.h"
#include "engine/whole_numbers.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
// In milliseconds. A minute of samples takes 10 MiB.
constexpr double kLongestEffect = 10'000;

// SDL clips as it adds channels up. So they are mixed this many times too quietly, and the sum is
// raised again through a curve that bends above the knee.
constexpr int kHeadroom = 4;
constexpr float kKnee = 0.7F;

void RaiseAndLimit(void*, Uint8* stream, int bytes) {
  for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
    float level = std::abs(static_cast<float>(sample)) * kHeadroom / SDL_MAX_SINT16;
    // Up to the knee nothing changes. Above it the level nears 1 but never passes it, so the cast
    // below cannot overflow: a sample of 8192 is raised to about 1.0 and comes out near 0.93.
    if (level > kKnee) level = kKnee + (1 - kKnee) * std::tanh((level - kKnee) / (1 - kKnee));
    sample = static_cast<Sint16>(std::copysign(level, sample) * SDL_MAX_SINT16);
  }
}

// Has one of the two.
struct MixerSamples : Speaker::Samples {
  Handle<Mix_Chunk, Mix_FreeChunk> effect;
  Handle<Mix_Music, Mix_FreeMusic> music;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(Console& console) {
  {
    // Ends with this block, so standard error is back before the warning goes out.
    const MutedErrors muted;
    if (std::unique_ptr<Mixer> mixer(new Mixer); mixer->open_) return mixer;
  }
  console.Error("Warning: no sound device was found, so the game is silent.");
  return nullptr;
}

Mixer::Mixer()
    : open_(subsystem_.IsRunning() && Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo,
                                                          kBufferFrames, nullptr, 0) == 0) {
  if (!open_) return;
  Mix_AllocateChannels(kChannelCount);
  Mix_SetPostMix(RaiseAndLimit, nullptr);
}

Mixer::~Mixer() {
  if (open_) Mix_CloseAudio();
  Mix_Quit();
}

std::unique_ptr<Speaker::Samples> Mixer::Decode(const std::filesystem::path& file) {
  auto samples = std::make_unique<MixerSamples>();
  if (ReadMp3Length(file) > kLongestEffect) {
    samples->music.reset(Mix_LoadMUS(file.c_str()));
  } else {
    samples->effect.reset(Mix_LoadWAV(file.c_str()));
  }
  if (!samples->effect && !samples->music) return nullptr;
  return samples;
}

void Mixer::Play(int channel, const Samples& samples, bool loop) {
  constexpr int kForEver = -1;
  const auto& sound = static_cast<const MixerSamples&>(samples);
  Stop(channel);
  // Set before ApplyVolume, which would otherwise change the plain channel's volume and not the
  // music's.
  if (sound.music) musicChannel_ = channel;
  ApplyVolume(channel);
  if (sound.music) {
    // Mix_PlayMusic counts plays and Mix_PlayChannel counts repeats, so once is 1 here and 0
    // there.
    Mix_PlayMusic(sound.music.get(), loop ? kForEver : 1);
  } else {
    Mix_PlayChannel(channel, sound.effect.get(), loop ? kForEver : 0);
  }
  // Clears a pause left by the last sound. ApplyPause still holds the new one while the mixer is
  // suspended.
  SetPaused(channel, false);
}

void Mixer::Stop(int channel) {
  Mix_HaltChannel(channel);
  if (channel != musicChannel_) return;
  Mix_HaltMusic();
  musicChannel_.reset();
}

void Mixer::SetVolume(int channel, double volume) {
  channels_.at(channel).volume = volume;
  ApplyVolume(channel);
}

void Mixer::SetPaused(int channel, bool paused) {
  channels_.at(channel).paused = paused;
  ApplyPause(channel);
}

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  for (int channel = 0; channel < kChannelCount; ++channel) ApplyPause(channel);
}

void Mixer::ApplyVolume(int channel) {
  // A volume of 1 gives 128 / 4 = 32, which leaves the headroom that RaiseAndLimit takes back.
  const int level = std::clamp(
      Saturated<int>(std::round(channels_.at(channel).volume * MIX_MAX_VOLUME / kHeadroom))
          .value_or(0),
      0, MIX_MAX_VOLUME);
  if (channel == musicChannel_) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(channel, level);
  }
}

void Mixer::ApplyPause(int channel) {
  const bool held = suspended_ || channels_.at(channel).paused;
  if (channel == musicChannel_) {
    held ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else {
    held ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

}  // namespace engine
