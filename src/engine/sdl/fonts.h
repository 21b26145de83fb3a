#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/bitmap.h"
#include "engine/geometry.h"
#include "engine/typesetter.h"

namespace engine {

// A text to draw, with its size in pixels.
struct Lettering {
  friend bool operator==(const Lettering&, const Lettering&) = default;

  std::string text;
  std::string font;
  double size;
  Color color;
  bool outlined;
};

// The fonts of one folder, each opened when it is first needed.
class Fonts : public Typesetter {
 public:
  explicit Fonts(std::filesystem::path folder);
  ~Fonts() override;

  // An estimate, if not even the system font opens.
  Vec2 Measure(const std::string& text, const std::string& font) override;
  // Empty, if not even the system font opens.
  Bitmap Rasterize(const Lettering& lettering);

 private:
  struct Face;

  const Face& Open(const std::string& font);

  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace engine
