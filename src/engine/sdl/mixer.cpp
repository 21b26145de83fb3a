#include "engine/sdl/mixer.h"

#include <SDL_mixer.h>

#include <cmath>
#include <span>

#include "engine/sdl/muted_errors.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;

// SDL clips as it adds channels up. So they are mixed this many times too quietly, and the sum is
// raised again through a curve that bends above the knee.
constexpr int kHeadroom = 4;
constexpr float kKnee = 0.7F;

void RaiseAndLimit(void*, Uint8* stream, int bytes) {
  for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
    float level = std::abs(static_cast<float>(sample)) * kHeadroom / SDL_MAX_SINT16;
    if (level > kKnee) level = kKnee + (1 - kKnee) * std::tanh((level - kKnee) / (1 - kKnee));
    sample = static_cast<Sint16>(std::copysign(level, sample) * SDL_MAX_SINT16);
  }
}

struct Chunk : Speaker::Samples {
  Handle<Mix_Chunk, Mix_FreeChunk> handle;
};

}  // namespace

std::unique_ptr<Mixer> Mixer::Open(Console& console) {
  {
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
  auto chunk = std::make_unique<Chunk>();
  chunk->handle.reset(Mix_LoadWAV(file.c_str()));
  if (!chunk->handle) return nullptr;
  Mix_VolumeChunk(chunk->handle.get(), MIX_MAX_VOLUME / kHeadroom);
  return chunk;
}

void Mixer::Play(int channel, const Samples& samples, bool loop) {
  constexpr int kForEver = -1;
  Mix_PlayChannel(channel, static_cast<const Chunk&>(samples).handle.get(), loop ? kForEver : 0);
  SetPaused(channel, false);
}

void Mixer::Stop(int channel) { Mix_HaltChannel(channel); }

void Mixer::SetVolume(int channel, double volume) {
  Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void Mixer::SetPaused(int channel, bool paused) {
  paused_[channel] = paused;
  ApplyPause(channel);
}

void Mixer::SetSuspended(bool suspended) {
  suspended_ = suspended;
  for (int channel = 0; channel < kChannelCount; ++channel) ApplyPause(channel);
}

void Mixer::ApplyPause(int channel) {
  if (suspended_ || paused_[channel]) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

}  // namespace engine
