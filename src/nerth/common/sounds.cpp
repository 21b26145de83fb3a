/*
 * Keeps loaded sounds by name and remembers, for each channel, the volume that was asked for.
 * Switching sound off can therefore silence channels that are already playing, and switching it on
 * again brings their requested volume back.
 */
#include "nerth/common/sounds.h"

namespace nerth {

bool Sounds::Load(const SoundEntry& entry) {
  auto sound = core_.engine.audio.Load(entry.file);
  if (!sound) {
    // A failed reload also drops the sound that was loaded earlier under this name.
    loaded_.erase(entry.name);
    return false;
  }
  loaded_[entry.name] = std::move(sound);
  core_.log("Sound file '{}' load sucessfull.. ", entry.file);
  return true;
}

void Sounds::Play(const SoundPlayRequest& request) {
  const auto* sound = Find(loaded_, request.sound);
  if (!sound) return;
  const auto channel = core_.engine.audio.Play(
      *sound,
      {.loop = request.loop, .fadeIn = request.fade, .volume = enabled_ ? request.volume : 0});
  if (channel) volumes_[*channel] = request.volume;
}

void Sounds::SetEnabled(bool enabled) {
  enabled_ = enabled;
  for (const auto& [channel, requested] : volumes_) {
    const double volume = enabled ? requested : 0;
    core_.engine.audio.SetMaxVolume(channel, volume);
    core_.engine.audio.SetVolume(channel, volume);
  }
}

}  // namespace nerth
