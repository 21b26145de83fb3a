#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/console.h"

namespace engine {

// Keeps a listener, a timer or a tween alive. Dropping it cancels the thing, which is safe at any
// moment: from inside the callback itself, and after the engine is gone.
class [[nodiscard]] Subscription {
 public:
  // Holds the callback. Its source refers to it weakly, and owns it only for the length of a call.
  struct Slot {
    bool active = true;
  };

  Subscription() = default;
  explicit Subscription(std::shared_ptr<Slot> slot);
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept;
  ~Subscription();

  void Cancel();
  // False once cancelled, and once a one-shot timer or a tween has run out.
  bool IsActive() const;

 private:
  std::shared_ptr<Slot> slot_;
};

// Calls its listeners in the order in which they were added. A listener that throws is reported on
// the console and the next one is called. One added during an event first hears the next event.
template <typename... Arguments>
class Signal {
 public:
  explicit Signal(Console& console) : console_(console) {}

  Subscription Listen(std::function<void(Arguments...)> listener) {
    if (depth_ == 0) std::erase_if(listeners_, [](const auto& weak) { return weak.expired(); });
    auto slot = std::make_shared<Listener>();
    slot->callback = std::move(listener);
    listeners_.push_back(slot);
    return Subscription(std::move(slot));
  }

  void Emit(Arguments... arguments) {
    ++depth_;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      const auto listener = listeners_[i].lock();
      if (listener && listener->active) CallGuarded(console_, listener->callback, arguments...);
    }
    --depth_;
  }

 private:
  struct Listener : Subscription::Slot {
    std::function<void(Arguments...)> callback;
  };

  Console& console_;
  std::vector<std::weak_ptr<Listener>> listeners_;
  int depth_ = 0;  // Events under way, during which the list may only grow.
};

}  // namespace engine
