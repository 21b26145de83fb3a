#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "nerth/common/core.h"

namespace nerth {

// Names a timer or a waiting call. One made without a key gets a number.
using TimerKey = std::variant<int, std::string>;

// Functions that repeat on the engine's timer for the whole run, through pauses and switches.
class RepeatTimers {
 public:
  explicit RepeatTimers(Core& core) : core_(core) {}

  // Each time that the function gives false, the log says so.
  void Timer(double milliseconds, std::function<bool()> function,
             std::optional<TimerKey> key = std::nullopt);

 private:
  void Fire(const TimerKey& key);

  Core& core_;
  std::map<TimerKey, std::function<bool()>> functions_;
};

}  // namespace nerth
