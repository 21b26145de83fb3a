#pragma once

#include <stdexcept>

namespace engine {

// Something that a game cannot start without is missing. Its text is one line for the player.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
