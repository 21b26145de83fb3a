/*
 * Plays sounds on a fixed set of channels whose state is worked out from the clock, so a channel
 * comes free once its sound's length has passed and nothing has to report the end. Load hands out
 * shared sounds, Play puts one on the first free channel, and the speaker, if there is one, is
 * told of each change. Volumes reach it through SendVolume, which joins volume, maximum and fade.
 * A fade moves on only as AdvanceFades is called again and again.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/media_headers.h"
#include "engine/shown_text.h"

namespace engine {

class Sound {
 public:
  std::string file;
  double length;
  std::unique_ptr<Speaker::Samples> samples;  // Null without a speaker.
};

namespace {

// Silent for a volume that is not a number, which a clamp would pass on.
double InRange(double volume) { return std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0); }

}  // namespace

Audio::Audio(Console& console, const Clock& clock, std::filesystem::path assets, Speaker* speaker)
    : console_(console), clock_(clock), assets_(std::move(assets)), speaker_(speaker) {}

std::shared_ptr<const Sound> Audio::Load(std::string_view file) {
  // The map holds weak pointers, so a sound lives only as long as a caller or a channel keeps it.
  // A failed load leaves an empty entry, and the next call tries the file again.
  auto& shared = sounds_[std::string(file)];
  if (auto sound = shared.lock()) return sound;

  const std::filesystem::path path = assets_ / file;
  const std::optional<double> length = ReadMp3Length(path);
  auto samples = length && speaker_ ? speaker_->Decode(path) : nullptr;
  if (!length || (speaker_ && !samples)) {
    console_.Error(Escaped(fmt::format("Cannot load the sound {}", path.string())));
    return nullptr;
  }
  auto sound = std::make_shared<const Sound>(std::string(file), *length, std::move(samples));
  shared = sound;
  return sound;
}

std::optional<int> Audio::Play(std::shared_ptr<const Sound> sound, const PlayOptions& options) {
  if (!sound) return std::nullopt;
  for (int index = 0; index < kChannelCount; ++index) {
    Channel& channel = channels_[index];
    if (IsBusy(channel)) continue;

    channel = {.sound = std::move(sound),
               .loop = options.loop,
               .fadeIn = options.fadeIn,
               .volume = InRange(options.volume),
               .maxVolume = InRange(options.volume),
               .startedAt = clock_.Now()};
    // Sent before the samples start, so that a fade begins in silence and not at the channel's
    // previous volume.
    SendVolume(index);
    if (speaker_) speaker_->Play(index, *channel.sound->samples, channel.loop);
    return index;
  }
  return std::nullopt;
}

void Audio::SetVolume(int channel, double volume) {
  channels_.at(channel).volume = InRange(volume);
  SendVolume(channel);
}

void Audio::SetMaxVolume(int channel, double volume) {
  channels_.at(channel).maxVolume = InRange(volume);
  SendVolume(channel);
}

void Audio::StopAll() {
  for (int index = 0; index < kChannelCount; ++index) {
    // Stopped first, since clearing the channel may free the samples that are being played.
    if (speaker_) speaker_->Stop(index);
    channels_[index] = {};
  }
}

void Audio::PauseAll() {
  for (int index = 0; index < kChannelCount; ++index) {
    Channel& channel = channels_[index];
    if (!IsBusy(channel) || channel.pausedAt) continue;
    channel.pausedAt = clock_.Now();
    if (speaker_) speaker_->SetPaused(index, true);
  }
}

void Audio::ResumeAll() {
  for (int index = 0; index < kChannelCount; ++index) {
    Channel& channel = channels_[index];
    if (!channel.pausedAt) continue;
    // Started at 1000, paused at 1500 and resumed at 4500, a sound counts as started at 4000, with
    // 500 played as before.
    channel.startedAt += clock_.Now() - *std::exchange(channel.pausedAt, std::nullopt);
    if (speaker_) speaker_->SetPaused(index, false);
  }
}

std::vector<PlayingSound> Audio::Playing() const {
  std::vector<PlayingSound> playing;
  for (const Channel& channel : channels_) {
    if (!IsBusy(channel) || channel.pausedAt) continue;
    playing.push_back({channel.sound->file, std::min(channel.volume, channel.maxVolume)});
  }
  return playing;
}

double Audio::Played(const Channel& channel) const {
  return channel.pausedAt.value_or(clock_.Now()) - channel.startedAt;
}

bool Audio::IsBusy(const Channel& channel) const {
  // A looping sound holds its channel until StopAll; a paused one holds it too, as Played stands
  // still.
  return channel.sound && (channel.loop || Played(channel) < channel.sound->length);
}

// The fade is made here because the mixer's own ignores a change of volume while it lasts.
void Audio::SendVolume(int index) {
  if (!speaker_) return;
  const Channel& channel = channels_[index];
  // With a fade of 200, 50 played, volume 0.8 and maximum 0.5, the speaker gets 0.25 * 0.5 =
  // 0.125.
  const double faded = channel.fadeIn > 0 ? InRange(Played(channel) / channel.fadeIn) : 1;
  speaker_->SetVolume(index, faded * std::min(channel.volume, channel.maxVolume));
}

void Audio::AdvanceFades() {
  for (int index = 0; index < kChannelCount; ++index) {
    if (channels_[index].fadeIn > 0) SendVolume(index);
  }
}

}  // namespace engine
