#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// Enough for thirty shots a second beside the music and the explosions.
inline constexpr int kChannelCount = 32;

// A sound device. It outlives the samples that it decodes.
class Speaker {
 public:
  class Samples {
   public:
    virtual ~Samples() = default;
  };

  virtual ~Speaker() = default;

  // Null if the file cannot be decoded.
  virtual std::unique_ptr<Samples> Decode(const std::filesystem::path& file) = 0;
  virtual void Play(int channel, const Samples& samples, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, double volume) = 0;
  virtual void SetPaused(int channel, bool paused) = 0;
};

}  // namespace engine
