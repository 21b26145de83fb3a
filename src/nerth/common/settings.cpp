#include "nerth/common/settings.h"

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
  Value store = values_;
  for (const auto& [key, value] : live_) store[key] = *value;
  try {
    core_.engine.documents.Replace(fileName_(),
                                   store.dump(-1, ' ', false, Value::error_handler_t::replace));
  } catch (const engine::FileError& error) {
    core_.engine.console.Error(fmt::format("The game could not be saved: {}", error.what()));
  }
}

void SettingsDatabase::Load() {
  try {
    const auto text = core_.engine.documents.Read(fileName_());
    if (!text) return;
    values_ = Decode(*text);
  } catch (const std::runtime_error& error) {
    values_.clear();
    SetAside(error.what());
  }
  live_.clear();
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

void SettingsDatabase::SetAside(std::string_view reason) {
  const std::string name = fileName_();
  std::string outcome = fmt::format("It is kept as '{}.damaged'", name);
  try {
    core_.engine.documents.Rename(name, name + ".damaged");
  } catch (const engine::FileError& error) {
    outcome = fmt::format("It could not be moved aside ({})", error.what());
  }
  core_.engine.console.Error(
      fmt::format("The saved game '{}' cannot be used: {}. {}, and the game starts afresh.", name,
                  reason, outcome));
}

}  // namespace nerth
