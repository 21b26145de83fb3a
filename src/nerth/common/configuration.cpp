/*
 * Turns the game configuration into generic values that can be asked for by key, and settles image
 * and effect sizes. The `Describe` overloads convert one kind of entry each and use null for what
 * is absent. `Lookup` gathers their results in a table and gives nothing for a null.
 */
#include "nerth/common/configuration.h"

namespace nerth {
namespace {

Value Describe(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

Value Describe(const ConfiguredSize& configured) {
  // A resolved size becomes x and y; an unresolved marker stays text.
  const Size* size = std::get_if<Size>(&configured);
  if (!size) return std::get<std::string_view>(configured);
  return {{"x", size->x}, {"y", size->y}};
}

Value Describe(const ImageEntry& image) {
  return {{"name", image.name}, {"file", image.file}, {"size", Describe(image.size)}};
}

Value Describe(const SoundEntry& sound) { return {{"name", sound.name}, {"file", sound.file}}; }

Value Describe(const EffectEntry& effect) {
  return {{"name", effect.name},
          {"size", Describe(effect.size)},
          {"count", effect.count},
          {"files", effect.files}};
}

Value Describe(const AdEntry& ad) {
  return {{"type", ad.type}, {"key", ad.key}, {"only", Describe(ad.only)}};
}

Value Describe(const RankingEntry& entry) {
  return {{"type", entry.type},
          {"key", Describe(entry.key)},
          {"secret", Describe(entry.secret)},
          {"id", Describe(entry.id)},
          {"board", Describe(entry.board)}};
}

Value Describe(const std::optional<AdvancedOptions>& options) {
  // Left out options stay null here, whereas `Advanced()` fills in the defaults.
  if (!options) return {};
  return {{"fps", options->fps},
          {"hitBox", options->hitBox},
          {"resolution", options->resolution},
          {"time", options->time},
          {"accelerometer", options->accelerometer}};
}

// The overloads for single entries must stand above this template: argument-dependent lookup does
// not reach into an unnamed namespace, so one declared below would not be found.
template <typename Entry>
Value Describe(const std::vector<Entry>& entries) {
  // The list starts as null and becomes an array with the first entry, so `Lookup` gives nothing
  // for an empty one.
  Value list;
  for (const Entry& entry : entries) list.push_back(Describe(entry));
  return list;
}

Value DescribeByName(const std::vector<ImageEntry>& images) {
  Value map;
  // If two images share a name, the later one replaces the earlier.
  for (const ImageEntry& image : images) map[image.name] = Describe(image);
  return map;
}

}  // namespace

std::optional<Value> GameConfiguration::Lookup(std::string_view key) const {
  // The table is built anew on each call, so flags that the framework changes while running are
  // current. A false flag is a value, not an absence.
  const Fields all = {
      {"name", Describe(name)},
      {"package", Describe(package)},
      {"appID", Describe(appID)},
      {"language", Describe(language)},
      {"device", Describe(device)},
      {"orientation", Describe(orientation)},
      {"version", Describe(version)},
      {"build", build},
      {"isBuild", isBuild},
      {"first", first},
      {"screen", Describe(screen)},
      {"file", file},
      {"scenes", scenes},
      {"advanced", Describe(advanced)},
      {"ads", Describe(ads)},
      {"ranking", Describe(ranking)},
      {"sounds", Describe(sounds)},
      {"images", Describe(images)},
      {"keyImages", hasKeyImages ? DescribeByName(images) : Value()},
      {"effects", Describe(effects)},
      {"simulator", simulator},
      {"platform", Describe(platform)},
      {"finishLoadScenes", finishLoadScenes},
      {"finish", finish},
      {"isLoadingSceneTransition", isLoadingSceneTransition},
  };
  const Value* value = Find(all, key);
  if (!value || value->is_null()) return std::nullopt;
  return std::make_optional(*value);
}

Size ResolveSize(ConfiguredSize& size, std::string_view marker, Size screen) {
  // The result is written back into `size`. With the marker "full" and a 320 by 480 screen, "full"
  // becomes 320 by 480, and a second call returns that unchanged even if the screen differs.
  if (const auto* text = std::get_if<std::string_view>(&size)) {
    size = *text == marker ? screen : Size{};
  }
  return std::get<Size>(size);
}

}  // namespace nerth
