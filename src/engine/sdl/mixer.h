#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/console.h"
#include "engine/sdl/handles.h"
#include "engine/speaker.h"

namespace engine {

// The machine's sound device. Music, which is any long sound, is decoded as it plays, and one piece
// takes over from another.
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
  struct Channel {
    double volume = 1;
    bool paused = false;
  };

  Mixer();
  void ApplyVolume(int channel);
  void ApplyPause(int channel);

  Subsystem subsystem_{SDL_INIT_AUDIO};
  bool open_;
  std::array<Channel, kChannelCount> channels_;
  std::optional<int> musicChannel_;
  bool suspended_ = false;
};

}  // namespace engine
