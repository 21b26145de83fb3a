#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

// The saved settings: one JSON object, held in memory and written whole at every change. Trouble
// with the file goes to standard error in every configuration, and the game plays on.
class SettingsDatabase {
 public:
  SettingsDatabase(Core& core, std::function<std::string()> fileName)
      : core_(core), fileName_(std::move(fileName)) {}

  void Save();
  // A file that makes no sense is moved aside, so that the next save does not destroy it.
  void Load();

  // Null removes the key. Only `bypass` may write the reserved keys.
  void Set(const std::string& key, const Value& value, bool bypass);
  // Saves a value that its owner goes on changing: each later save writes it as it is then.
  void SetLive(const std::string& key, const Value& value);

  // A stored false reads as nothing.
  std::optional<Value> Find(std::string_view key) const;
  // The same, with a log line for nothing.
  std::optional<Value> Get(std::string_view key) const;

 private:
  void SetAside(std::string_view reason);

  Core& core_;
  std::function<std::string()> fileName_;
  Fields values_;
  IdMap<const Value*> live_;
};

// The key under which the buttons' unlock map is saved.
inline constexpr char kUnlockedKey[] = "button";

}  // namespace nerth
