#pragma once

#include <functional>

namespace engine {

// Keeps a listener, a timer or a tween alive. Dropping it cancels the thing, which is safe at any
// moment: from inside the callback itself, and after the engine is gone.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(Subscription&&) noexcept;
  Subscription& operator=(Subscription&&) noexcept;
  ~Subscription();

  void Cancel();
  // False once cancelled, and once a one-shot timer or a tween has run out.
  bool IsActive() const;
};

// Calls its listeners in the order in which they were added. A listener that throws is reported on
// the console and the next one is called. One added during an event first hears the next event.
template <typename... Arguments>
class Signal {
 public:
  Subscription Listen(std::function<void(Arguments...)> listener);
  void Emit(Arguments... arguments);
};

}  // namespace engine
