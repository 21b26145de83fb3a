#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {

class Typesetter {
 public:
  virtual ~Typesetter() = default;
  // What the text covers at a font size of 1.
  virtual Vec2 Measure(const std::string& text, const std::string& font) = 0;
};

}  // namespace engine
