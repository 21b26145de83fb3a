#pragma once

#include <string_view>

namespace engine {

// Standard output and standard error, a line at a time.
class Console {
 public:
  virtual ~Console() = default;
  virtual void Print(std::string_view line) = 0;
  virtual void Error(std::string_view line) = 0;
};

}  // namespace engine
