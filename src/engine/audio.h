#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clock.h"
#include "engine/console.h"
#include "engine/speaker.h"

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

// Keeps the channels by the game's clock, so they behave alike with and without a speaker.
class Audio {
 public:
  // `speaker` may be null.
  Audio(Console& console, const Clock& clock, std::filesystem::path assets, Speaker* speaker);

  // `file` is relative to the asset folder. Null if it does not load.
  std::shared_ptr<const Sound> Load(std::string_view file);

  // Gives the channel, or nothing when all are busy.
  std::optional<int> Play(std::shared_ptr<const Sound> sound, const PlayOptions& options);
  void SetVolume(int channel, double volume);
  void SetMaxVolume(int channel, double volume);
  void StopAll();
  void PauseAll();
  void ResumeAll();

  // Leaves out those that are paused.
  std::vector<PlayingSound> Playing() const;

 private:
  friend class Engine;

  struct Channel {
    std::shared_ptr<const Sound> sound;
    bool loop = false;
    double fadeIn = 0;
    double volume = 1;
    double maxVolume = 1;
    double startedAt = 0;  // Moved on by the length of every pause.
    std::optional<double> pausedAt;
  };

  double Played(const Channel& channel) const;
  bool IsBusy(const Channel& channel) const;
  void SendVolume(int index);
  void AdvanceFades();

  Console& console_;
  const Clock& clock_;
  std::filesystem::path assets_;
  Speaker* speaker_;
  std::map<std::string, std::weak_ptr<const Sound>, std::less<>> sounds_;
  std::array<Channel, kChannelCount> channels_;
};

}  // namespace engine
