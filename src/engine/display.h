#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/signal.h"

namespace engine {

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

struct Touch {
  TouchPhase phase;
  Vec2 position;
};

// Something on the screen. Whoever holds the pointer owns it; destroying it takes it off the
// screen, which a touch listener may do to any node, its own included.
class Node {
 public:
  virtual ~Node();
  void ToFront();

  Vec2 position;  // The centre, in the parent's coordinates.
  double rotation = 0;
  Vec2 scale{1, 1};
  double alpha = 1;
  bool visible = true;
  // Hears every phase of a touch that lies on the node, while the node can be seen.
  std::function<void(const Touch&)> onTouch;
};

class Picture : public Node {
 public:
  const std::string& File() const;
  Vec2 size;
};

struct Paint {
  std::optional<Color> fill = kWhite;
  Color stroke = kWhite;
  double strokeWidth = 0;
};

class Rectangle : public Node {
 public:
  Vec2 size;
  double cornerRadius = 0;
  Paint paint;
};

class Circle : public Node {
 public:
  double radius = 0;
  Paint paint;
};

inline constexpr std::string_view kSystemFont = "system";
inline constexpr std::string_view kSystemFontBold = "system-bold";

class Text : public Node {
 public:
  // What the text covers, unscaled.
  Vec2 Size() const;

  std::string text;
  std::string font;
  double fontSize = 0;
  Color color = kWhite;
};

// Its `position` is where its first point lies; the others keep their offsets from that one.
class Polyline : public Node {
 public:
  std::vector<Vec2> points;
  double width = 1;
  Color color = kWhite;
};

// Moves and fades its members together. It does not own them.
class Group : public Node {
 public:
  void Insert(Node& node);
};

// Makes nodes. A new node lies in front of all others, at (0, 0) unless it is a polyline.
class Display {
 public:
  // `file` is relative to the asset folder. Null, with a line on the console, if it does not load.
  std::unique_ptr<Picture> NewPicture(std::string_view file, Vec2 size);
  std::unique_ptr<Rectangle> NewRectangle(Vec2 size, double cornerRadius = 0);
  std::unique_ptr<Circle> NewCircle(double radius);
  std::unique_ptr<Text> NewText(std::string_view text, std::string_view font, double fontSize);
  std::unique_ptr<Polyline> NewPolyline(std::vector<Vec2> points);
  std::unique_ptr<Group> NewGroup();

  // Back to front, with the members of a group in its place.
  std::vector<const Node*> Nodes() const;
  std::size_t TextureCount() const;
  std::size_t TextureBytes() const;
};

}  // namespace engine
