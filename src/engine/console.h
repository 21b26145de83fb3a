#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/shown_text.h"

namespace engine {

// Standard output and standard error, a line at a time.
class Console {
 public:
  virtual ~Console() = default;
  virtual void Print(std::string_view line) = 0;
  virtual void Error(std::string_view line) = 0;
};

class StandardConsole : public Console {
 public:
  void Print(std::string_view line) override;
  void Error(std::string_view line) override;
};

// Calls game code. Whatever it throws is reported and goes no further.
void CallGuarded(Console& console, const auto& callback, const auto&... arguments) {
  try {
    callback(arguments...);
  } catch (const std::exception& error) {
    console.Error(Escaped(std::string("Runtime error: ") + error.what()));
  } catch (...) {
    console.Error("Runtime error of an unknown kind");
  }
}

}  // namespace engine
