#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/media_headers.h"
#include "engine/node.h"
#include "engine/placement.h"
#include "engine/typesetter.h"

namespace engine {

// A node that shows something of its own.
class Figure : public Node {
 public:
  // What it covers, in its own coordinates.
  virtual Box Bounds() const = 0;

 private:
  bool Covers(Vec2 point) const override { return Bounds().Contains(point); }
};

// A picture file, shared by all the pictures that show it. It is decoded when first drawn.
struct Image {
  std::string file;
  std::filesystem::path path;
  PixelSize pixels;
};

class Picture : public Figure {
 public:
  explicit Picture(std::shared_ptr<const Image> image) : image_(std::move(image)) {}

  const std::string& File() const { return image_->file; }
  const std::shared_ptr<const Image>& Source() const { return image_; }
  Box Bounds() const override { return {{}, size}; }

  Vec2 size;

 private:
  void DrawOn(Canvas& canvas, const Placement& placement) const override;

  std::shared_ptr<const Image> image_;
};

// The stroke lies astride the edge.
struct Paint {
  friend bool operator==(const Paint&, const Paint&) = default;

  std::optional<Color> fill = kWhite;
  Color stroke = kWhite;
  double strokeWidth = 0;
};

class Rectangle : public Figure {
 public:
  Box Bounds() const override;

  Vec2 size;
  double cornerRadius = 0;
  Paint paint;

 private:
  void DrawOn(Canvas& canvas, const Placement& placement) const override;
};

class Circle : public Figure {
 public:
  Box Bounds() const override;

  double radius = 0;
  Paint paint;

 private:
  bool Covers(Vec2 point) const override;
  void DrawOn(Canvas& canvas, const Placement& placement) const override;
};

// A font is the file Fonts/<name>.otf of the asset folder. The system font stands in for any other.
inline constexpr std::string_view kSystemFont = "system";
inline constexpr std::string_view kSystemFontBold = "system-bold";

class Text : public Figure {
 public:
  explicit Text(Typesetter& typesetter) : typesetter_(typesetter) {}

  // What the text covers, unscaled.
  Vec2 Size() const;
  Box Bounds() const override { return {{}, Size()}; }

  std::string text;
  std::string font;
  double fontSize = 0;
  Color color = kWhite;
  bool outlined = false;  // In black, outside what `Size` measures.

 private:
  struct Measurement {
    std::string text;
    std::string font;
    Vec2 size;
  };

  void DrawOn(Canvas& canvas, const Placement& placement) const override;

  Typesetter& typesetter_;
  mutable Measurement measured_;
};

// Its `position` is where its first point lies; the others keep their offsets from that one.
class Polyline : public Figure {
 public:
  Box Bounds() const override;

  std::vector<Vec2> points;
  double width = 1;
  Color color = kWhite;

 private:
  void DrawOn(Canvas& canvas, const Placement& placement) const override;
};

// Gets the figures that can be seen, back to front.
class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual void Draw(const Picture& picture, const Placement& placement) = 0;
  virtual void Draw(const Rectangle& rectangle, const Placement& placement) = 0;
  virtual void Draw(const Circle& circle, const Placement& placement) = 0;
  virtual void Draw(const Text& text, const Placement& placement) = 0;
  virtual void Draw(const Polyline& line, const Placement& placement) = 0;
  // Whether anything in this box would show.
  virtual bool Shows(const Box& box) const = 0;
};

}  // namespace engine
