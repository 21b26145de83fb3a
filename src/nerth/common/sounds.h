#pragma once

#include <map>
#include <memory>
#include <string>

#include "nerth/common/core.h"

namespace nerth {

struct SoundPlayRequest {
  std::string sound;
  double volume = 1;
  bool loop = false;
  double fade = 0;  // Milliseconds of fade-in.
};

// The loaded sounds, and the switch that silences them.
class Sounds {
 public:
  explicit Sounds(Core& core) : core_(core) {}

  // Logs its success. False if the file does not load.
  bool Load(const SoundEntry& entry);
  // A name without a sound plays nothing. While sound is off, it starts silent.
  void Play(const SoundPlayRequest& request);

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

 private:
  Core& core_;
  IdMap<std::shared_ptr<const engine::Sound>> loaded_;
  std::map<int, double> volumes_;  // What was last asked for on each channel.
  bool enabled_ = true;
};

// The operations on all sound. Each module adds its own `Play`.
class SoundControls {
 public:
  SoundControls(Core& core, Sounds& sounds) : core_(core), sounds_(sounds) {}

  void Stop() { core_.engine.audio.StopAll(); }
  void Pause() { core_.engine.audio.PauseAll(); }
  void Resume() { core_.engine.audio.ResumeAll(); }
  void Enable() { sounds_.SetEnabled(true); }
  void Disable() { sounds_.SetEnabled(false); }

 protected:
  Core& core_;
  Sounds& sounds_;
};

}  // namespace nerth
