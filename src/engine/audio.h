#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sound;

struct PlayOptions {
  bool loop = false;
  double fadeIn = 0;  // Milliseconds.
  // The channel's volume and maximum volume, in force from the first sample.
  double volume = 1;
};

struct PlayingSound {
  std::string file;
  double volume;  // The lesser of the channel's volume and its maximum.
};

class Audio {
 public:
  // `file` is relative to the asset folder. Null if it does not load.
  std::shared_ptr<const Sound> Load(std::string_view file);

  // Gives the channel, or nothing when all are busy.
  std::optional<int> Play(std::shared_ptr<const Sound> sound, const PlayOptions& options);
  void SetVolume(int channel, double volume);
  void SetMaxVolume(int channel, double volume);
  void StopAll();
  void PauseAll();
  void ResumeAll();

  std::vector<PlayingSound> Playing() const;
};

}  // namespace engine
