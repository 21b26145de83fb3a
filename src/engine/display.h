#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console.h"
#include "engine/figures.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/typesetter.h"

namespace engine {

// Makes nodes. A new node lies in front of all others, at (0, 0) unless it is a polyline.
class Display {
 public:
  Display(Console& console, Typesetter& typesetter, std::filesystem::path assets);

  // `file` is relative to the asset folder. Null, with a line on the console, if it does not load.
  std::unique_ptr<Picture> NewPicture(std::string_view file, Vec2 size);
  std::unique_ptr<Rectangle> NewRectangle(Vec2 size, double cornerRadius = 0);
  std::unique_ptr<Circle> NewCircle(double radius);
  std::unique_ptr<Text> NewText(std::string_view text, std::string_view font, double fontSize);
  std::unique_ptr<Polyline> NewPolyline(std::vector<Vec2> points);
  std::unique_ptr<Group> NewGroup();

  // Back to front, with the members of a group in its place.
  std::vector<const Node*> Nodes() const;
  // Of the picture files in use.
  std::size_t TextureCount() const;
  std::size_t TextureBytes() const;

  // `view` places the content on the canvas.
  void DrawOn(Canvas& canvas, const Placement& view) const;

 private:
  friend class Engine;

  struct KnownFile {
    PixelSize pixels;
    std::weak_ptr<const Image> image;
  };

  template <typename Kind, typename... Arguments>
  std::unique_ptr<Kind> New(Arguments&&... arguments);
  std::shared_ptr<const Image> LoadImage(std::string_view file);
  void DeliverTouch(const Touch& touch);

  static void ListMembers(const Group& group, std::vector<const Node*>& nodes);
  static void ListTouched(const Group& group, Vec2 point, std::vector<std::weak_ptr<Node*>>& nodes);

  Console& console_;
  Typesetter& typesetter_;
  std::filesystem::path assets_;
  std::map<std::string, KnownFile, std::less<>> files_;
  Group stage_;
};

}  // namespace engine
