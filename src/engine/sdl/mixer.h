#pragma once

#include <bitset>
#include <memory>

#include "engine/console.h"
#include "engine/sdl/handles.h"
#include "engine/speaker.h"

namespace engine {

// The machine's sound device.
class Mixer final : public Speaker {
 public:
  // Null, with one warning, where there is none.
  static std::unique_ptr<Mixer> Open(Console& console);
  ~Mixer() override;

  std::unique_ptr<Samples> Decode(const std::filesystem::path& file) override;
  void Play(int channel, const Samples& samples, bool loop) override;
  void Stop(int channel) override;
  void SetVolume(int channel, double volume) override;
  void SetPaused(int channel, bool paused) override;

  // Holds every channel, whatever the game does with them meanwhile.
  void SetSuspended(bool suspended);

 private:
  Mixer();
  void ApplyPause(int channel);

  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool open_;
  std::bitset<kChannelCount> paused_;
  bool suspended_ = false;
};

}  // namespace engine
