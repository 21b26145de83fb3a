#pragma once

#include <set>
#include <string>
#include <string_view>

#include "nerth/common/invocation.h"
#include "nerth/common/log.h"
#include "nerth/common/scenes.h"

namespace nerth {

// Calls scene callbacks under protection: a failure is logged and goes no further. A callback may
// create, remove and switch anything, so callers hold no reference into a record across a call.
class Dispatcher {
 public:
  Dispatcher(Scenes& scenes, Log& log) : scenes_(scenes), log_(log) {}

  // Whether the current scene's callback passed its probe.
  bool Runs(Callback callback) const { return scenes_.Runs(scenes_.current, callback); }

  // To the current scene, if the callback runs and is not muted. `note` ends the failure line.
  void Send(Callback callback, const Invocation& invoke, std::string_view note = {});
  // To the current scene, whatever its probe gave.
  void Force(Callback callback, const Invocation& invoke, std::string_view note = {});
  // To any scene. `name` is the callback's name in the failure line.
  void Call(std::string_view scene, std::string_view name, const Invocation& invoke,
            std::string_view note = {});

  void Mute(std::set<Callback> callbacks) { muted_ = std::move(callbacks); }

  // The last error from a callback that exists, also when the log is silent. Probes aside.
  const std::string& LastFailure() const { return lastFailure_; }

 private:
  // `remember` keeps it as the last failure.
  void Report(std::string_view name, std::string_view note, std::string_view error, bool remember);

  Scenes& scenes_;
  Log& log_;
  std::set<Callback> muted_;
  std::string lastFailure_;
};

}  // namespace nerth
