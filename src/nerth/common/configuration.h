#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "nerth/common/types.h"

namespace nerth {

// A size in content pixels, or a marker that stands for the full screen.
using ConfiguredSize = std::variant<Size, std::string_view>;

struct ImageEntry {
  std::string name;
  std::string file;
  ConfiguredSize size;
};

struct SoundEntry {
  std::string name;
  std::string file;
};

struct EffectEntry {
  std::string name;
  ConfiguredSize size;
  int count = 3;
  std::vector<std::string> files;
};

struct AdEntry {
  std::string type;
  std::string key;
  std::optional<std::string> only;
};

struct RankingEntry {
  std::string type;
  std::optional<std::string> key;
  std::optional<std::string> secret;
  std::optional<std::string> id;
  std::optional<std::string> board;
};

struct AdvancedOptions {
  bool fps = false;
  bool hitBox = false;
  bool resolution = false;
  bool time = false;
  double accelerometer = 60;
};

struct GameConfiguration {
  bool IsLandscape() const { return orientation == "landscape"; }
  AdvancedOptions Advanced() const { return advanced.value_or(AdvancedOptions{}); }
  // The value under a key's name, for `Game.GetInfo`.
  std::optional<Value> Lookup(std::string_view key) const;

  std::optional<std::string> name;
  std::optional<std::string> package;
  std::optional<std::string> appID;
  std::optional<std::string> language;
  std::optional<std::string> device;  // Replaced by the detected device.
  std::optional<std::string> orientation;
  std::optional<std::string> version;
  bool build = false;
  bool isBuild = false;
  bool first = false;
  std::optional<std::string> screen;
  std::string file;
  std::vector<std::string> scenes;
  std::optional<AdvancedOptions> advanced;
  std::vector<AdEntry> ads;
  std::vector<RankingEntry> ranking;
  std::vector<SoundEntry> sounds;
  std::vector<ImageEntry> images;
  std::vector<EffectEntry> effects;
  // The code behind the names in `file` and `scenes`. Each module calls `Scene.New`.
  IdMap<Action> modules;
  // The settings that the game saves as true or false. A save that holds anything else under one
  // is kept aside, since a later save would write over it.
  std::vector<std::string> savedFlags;

  // Written by the framework.
  bool simulator = false;
  std::optional<std::string> platform;
  bool hasKeyImages = false;  // `Lookup` also gives the images by name.
  bool finishLoadScenes = false;
  bool finish = false;
  bool isLoadingSceneTransition = false;
};

// Replaces the marker by the screen's size. Any other text has no size.
Size ResolveSize(ConfiguredSize& size, std::string_view marker, Size screen);

}  // namespace nerth
