/*
 * Runs scene callbacks so that an exception ends in the log instead of the caller. `Send` adds the
 * probe and mute checks to `Force`, which picks the current scene for `Call`.
 */
#include "nerth/common/dispatcher.h"

#include "nerth/common/failure.h"

namespace nerth {

void Dispatcher::Send(Callback callback, const Invocation& invoke, std::string_view note) {
  if (Runs(callback) && !muted_.contains(callback)) Force(callback, invoke, note);
}

void Dispatcher::Force(Callback callback, const Invocation& invoke, std::string_view note) {
  Call(scenes_.current, CallbackName(callback), invoke, note);
}

void Dispatcher::Call(std::string_view scene, std::string_view name, const Invocation& invoke,
                      std::string_view note) {
  try {
    // `Force` passes a view of the current scene's name, which the callback may change, so `scene`
    // must not be read after this.
    invoke(scenes_.EventOf(scene));
  } catch (const UndefinedCallback& error) {
    // Handlers are tried in order, so this one must stay ahead of `std::exception`.
    Report(name, note, error.what(), /*remember=*/false);
  } catch (const std::exception& error) {
    Report(name, note, error.what(), /*remember=*/true);
  } catch (...) {
    Report(name, note, kUnknownFailure, /*remember=*/true);
  }
}

void Dispatcher::Report(std::string_view name, std::string_view note, std::string_view error,
                        bool remember) {
  log_("Event:{}() failed or not found{}", name, note);
  log_.Detail(error);
  if (remember) lastFailure_ = fmt::format("{}: {}", name, error);
}

}  // namespace nerth
