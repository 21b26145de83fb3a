/*
 * Stores each repeating function under a key and lets an engine timer look it up by that key at
 * every tick. A false result is logged but does not stop the timer.
 */
#include "nerth/common/repeat_timers.h"

namespace nerth {
namespace {

std::string KeyText(const TimerKey& key) {
  return std::visit([](const auto& value) { return fmt::format("{}", value); }, key);
}

}  // namespace

void RepeatTimers::Timer(double milliseconds, std::function<bool()> function,
                         std::optional<TimerKey> key) {
  // Takes the lowest free number: with 1 and 2 in use, the next is 3.
  int freeNumber = 1;
  while (functions_.contains(freeNumber)) ++freeNumber;

  TimerKey name = std::move(key).value_or(freeNumber);
  if (functions_.contains(name)) name = KeyText(name) + "'";
  functions_[name] = std::move(function);
  // The callback holds the key, not the function, so a replaced function takes effect at the next
  // tick. It also holds this, so the object must outlive the timer.
  core_.timers.Every(milliseconds, [this, name] { Fire(name); });
}

void RepeatTimers::Fire(const TimerKey& key) {
  // A copy, because the function may replace itself.
  if (const auto function = functions_.at(key); function()) return;
  core_.log("Event:Timer() failed or not found: #{}{}",
            std::holds_alternative<int>(key) ? "loop@id" : "", KeyText(key));
}

}  // namespace nerth
