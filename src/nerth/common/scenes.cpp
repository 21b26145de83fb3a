/*
 * Registers scenes by name up to a fixed number, and answers which callbacks they run and whether
 * things may be created now.
 */
#include "nerth/common/scenes.h"

#include <array>

namespace nerth {

std::string_view CallbackName(Callback callback) {
  // Must keep the order of `Callback`: `kTouch` is 4 and gives "Touch". An enumerator without a
  // name here makes `at` throw.
  static constexpr std::array kNames = {"Loop",     "Accelerate",    "Shake",    "Collider",
                                        "Touch",    "Button",        "Movement", "Cache",
                                        "KeyPress", "MemoryWarning", "System",   "Pause"};
  return kNames.at(static_cast<std::size_t>(callback));
}

SceneRecord* Scenes::Add(std::unique_ptr<BasicScene> event) {
  if (records_.contains(tryLoad)) {
    log_.Line(kDoubleSceneLoading);
    return nullptr;
  }
  if (!HasFreeSlot()) {
    log_("You can't load more than 25 (+default) scenes..");
    return nullptr;
  }
  // Set only on success, so a refused scene leaves `last` as it was.
  last = tryLoad;
  return &(records_[tryLoad] = {.event = std::move(event)});
}

bool Scenes::HasFreeSlot() const {
  // This makes 26: with 25 records held one more fits, with 26 none does.
  constexpr std::size_t kSlots = 'Z' - 'A' + 1;
  return records_.size() < kSlots;
}

BasicScene& Scenes::EventOf(std::string_view name) {
  SceneRecord* record = Find(name);
  if (!record) throw std::runtime_error(fmt::format("there is no scene '{}'", name));
  return *record->event;
}

bool Scenes::Runs(std::string_view name, Callback callback) const {
  // `callbacks_` is asked only about names that have a scene.
  return Find(name) && callbacks_.Runs(name, callback);
}

bool Scenes::CheckCanLoad(std::string_view operation) const {
  if (!canLoad) log_("Fail! You can only call {}() inside Event:Loading() method!", operation);
  return canLoad;
}

}  // namespace nerth
