#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/documents.h"
#include "nerth/common/core.h"

namespace nerth {

// The saved settings: one JSON object, held in memory and written whole at every change. Trouble
// with the file goes to standard error in every configuration, and the game plays on.
class SettingsDatabase {
 public:
  SettingsDatabase(Core& core, std::function<std::string()> fileName)
      : core_(core), fileName_(std::move(fileName)) {}

  // Nothing is saved while another run has the file, nor after the file could not be read.
  void Save();
  // Replaces the store with the save, if there is one. A file that makes no sense, or that holds
  // values the game would write over, is moved aside under a free name, so that no save destroys
  // it; what of it can be used still is. If it cannot be moved, or cannot be read at all, nothing
  // is saved in this run.
  void Load();
  // From now on, trouble with the file is also told to the player, in plain words: trouble that
  // only standard error has heard of is told at once. Saving that stops working is told each time.
  void TellPlayer(std::function<void(const std::string&)> tell);

  // Null removes the key. Only `bypass` may write the reserved keys.
  void Set(const std::string& key, const Value& value, bool bypass);
  // Saves a value that its owner goes on changing: each later save writes it as it is then.
  void SetLive(const std::string& key, const Value& value);

  // A stored false reads as nothing.
  std::optional<Value> Find(std::string_view key) const;
  // The same, with a log line for nothing.
  std::optional<Value> Get(std::string_view key) const;

 private:
  // Takes the file for this run, unless another run has it, or makes sure that this run still has
  // it. Says why if no lock can be had.
  std::optional<std::string> Claim(const std::string& name);
  // Another run may have saved since the lock was taken away, so nothing is saved over it.
  void LoseClaim(const std::string& name);
  void Replace(Fields values);
  // `partly` if what could be used of it is in the store.
  void SetAside(const std::string& name, const engine::UnfitFile& damage, bool partly);
  void LeaveUnread(const std::string& name, const engine::FileError& error);
  // Once for each time that saving stops working; `forGood` if it will not work again in this run.
  void TellUnsaved(std::string_view reason, bool forGood);
  void Tell(const std::string& text);
  void Report(const std::string& text);
  std::string PathOf(const std::string& name) const;

  Core& core_;
  std::function<std::string()> fileName_;
  std::function<void(const std::string&)> tellPlayer_;
  std::vector<std::string> untold_;
  std::optional<engine::FileLock> lock_;
  bool othersFile_ = false;  // Another run has the file, or may have it, and saves into it.
  bool frozen_ = false;      // The file could be neither used nor kept, so it is left alone.
  bool failing_ = false;     // Saving does not work, and the player has been told.
  Fields values_;
  IdMap<const Value*> live_;
};

// The key under which the buttons' unlock map is saved.
inline constexpr char kUnlockedKey[] = "button";

}  // namespace nerth
