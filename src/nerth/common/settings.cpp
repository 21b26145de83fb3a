#include "nerth/common/settings.h"

#include <utility>

#include "nerth/common/nesting.h"

namespace nerth {
namespace {

bool IsReserved(std::string_view key) { return key == "items" || key == kUnlockedKey; }

Fields Decode(const std::string& text) {
  const Value store = Value::parse(text, RefuseDeepNesting, /*allow_exceptions=*/false);
  if (!store.is_object()) throw std::runtime_error("it is not a JSON object");
  return store.get<Fields>();
}

}  // namespace

void SettingsDatabase::Save() {
  if (frozen_) return;
  Value store = values_;
  for (const auto& [key, value] : live_) store[key] = *value;
  try {
    core_.engine.documents.Replace(fileName_(),
                                   store.dump(-1, ' ', false, Value::error_handler_t::replace));
  } catch (const engine::FileError& error) {
    core_.engine.console.Error(fmt::format("The game could not be saved: {}", error.what()));
    TellUnsaved();
  }
}

void SettingsDatabase::Load() {
  const std::string name = fileName_();
  try {
    core_.engine.documents.RemoveLeftovers(name);
    const auto text = core_.engine.documents.Read(name);
    values_ = text ? Decode(*text) : Fields();
  } catch (const std::runtime_error& error) {
    values_.clear();
    SetAside(name, error.what());
  }
  live_.clear();
  // Told before the first save fails, which may be long after the player's first win.
  if (!core_.engine.documents.Keeps(name)) TellUnsaved();
}

void SettingsDatabase::TellPlayer(std::function<void(const std::string&)> tell) {
  tellPlayer_ = std::move(tell);
  for (const std::string& text : std::exchange(untold_, {})) tellPlayer_(text);
}

void SettingsDatabase::Set(const std::string& key, const Value& value, bool bypass) {
  if (!bypass && IsReserved(key)) {
    core_.log("You can't use the key '{}' on settings..", key);
    return;
  }
  live_.erase(key);
  if (value.is_null()) {
    values_.erase(key);
  } else {
    values_[key] = value;
  }
  Save();
}

void SettingsDatabase::SetLive(const std::string& key, const Value& value) {
  live_[key] = &value;
  Save();
}

std::optional<Value> SettingsDatabase::Find(std::string_view key) const {
  const auto* live = nerth::Find(live_, key);
  const Value* value = live ? *live : nerth::Find(values_, key);
  if (!value || value->is_null() || *value == false) return std::nullopt;
  return std::make_optional(*value);
}

std::optional<Value> SettingsDatabase::Get(std::string_view key) const {
  auto value = Find(key);
  if (!value) core_.log("Setting key '{}' not found..", key);
  return value;
}

void SettingsDatabase::SetAside(const std::string& name, std::string_view reason) {
  constexpr std::string_view kStartsAfresh =
      "Your saved progress could not be used, so the game starts afresh.";
  std::string outcome;
  std::string told(kStartsAfresh);
  try {
    const std::string kept = core_.engine.documents.SetAside(name, ".damaged").string();
    outcome = fmt::format("It is kept as '{}'", kept);
    told += fmt::format(" The old file is kept as \"{}\".", kept);
  } catch (const engine::FileError& error) {
    // A save would destroy what could not be kept.
    frozen_ = unsavedTold_ = true;
    outcome =
        fmt::format("It could not be moved aside ({}), so nothing will be saved", error.what());
    told +=
        " The old file could not be moved aside, so the game leaves it as it is and saves "
        "nothing until you quit.";
  }
  core_.engine.console.Error(
      fmt::format("The saved game '{}' cannot be used: {}. {}, and the game starts afresh.", name,
                  reason, outcome));
  Tell(std::move(told));
}

void SettingsDatabase::TellUnsaved() {
  if (std::exchange(unsavedTold_, true)) return;
  const engine::Documents& documents = core_.engine.documents;
  if (documents.IsStandIn()) {
    Tell("No folder could be made to save your progress in, so it will be lost when you quit.");
  } else {
    Tell(fmt::format("Your progress cannot be saved in \"{}\", so it will be lost when you quit.",
                     documents.Folder().string()));
  }
}

void SettingsDatabase::Tell(std::string text) {
  if (tellPlayer_) {
    tellPlayer_(text);
  } else {
    untold_.push_back(std::move(text));
  }
}

}  // namespace nerth
