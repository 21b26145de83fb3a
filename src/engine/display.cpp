/*
 * Makes nodes, puts them on one root group, the stage, and walks that group to draw, list or touch
 * what is on it. Each factory hands ownership to the caller, while the stage is given only a
 * reference. Picture files go through a cache that remembers the pixel size of a loaded file but
 * holds its image weakly, so an image lives only as long as something else shares it. A touch
 * first collects its listeners from the whole tree and only then calls them.
 */
#include "engine/display.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include <fmt/format.h>

#include "engine/shown_text.h"

namespace engine {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

}  // namespace

Display::Display(Console& console, Typesetter& typesetter, std::filesystem::path assets)
    : console_(console), typesetter_(typesetter), assets_(std::move(assets)) {}

template <typename Kind, typename... Arguments>
std::unique_ptr<Kind> Display::New(Arguments&&... arguments) {
  auto node = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
  stage_.Insert(*node);
  return node;
}

std::unique_ptr<Picture> Display::NewPicture(std::string_view file, Vec2 size) {
  // Loaded before the node is made, so a failure leaves nothing on the stage.
  auto image = LoadImage(file);
  if (!image) {
    console_.Error(Escaped(fmt::format("Cannot load the picture {}", (assets_ / file).string())));
    return nullptr;
  }
  auto picture = New<Picture>(std::move(image));
  picture->size = size;
  return picture;
}

std::unique_ptr<Rectangle> Display::NewRectangle(Vec2 size, double cornerRadius) {
  auto rectangle = New<Rectangle>();
  rectangle->size = size;
  rectangle->cornerRadius = cornerRadius;
  return rectangle;
}

std::unique_ptr<Circle> Display::NewCircle(double radius) {
  auto circle = New<Circle>();
  circle->radius = radius;
  return circle;
}

std::unique_ptr<Text> Display::NewText(std::string_view text, std::string_view font,
                                       double fontSize) {
  auto node = New<Text>(typesetter_);
  node->text = text;
  node->font = font;
  node->fontSize = fontSize;
  return node;
}

std::unique_ptr<Polyline> Display::NewPolyline(std::vector<Vec2> points) {
  auto line = New<Polyline>();
  // Read before the move below takes the points away. A line from (3, 4) to (7, 4) gets position
  // (3, 4), and its points stay unshifted.
  if (!points.empty()) line->position = points.front();
  line->points = std::move(points);
  return line;
}

std::unique_ptr<Group> Display::NewGroup() { return New<Group>(); }

std::vector<const Node*> Display::Nodes() const {
  std::vector<const Node*> nodes;
  ListMembers(stage_, nodes);
  return nodes;
}

std::size_t Display::TextureCount() const {
  return std::ranges::count_if(files_,
                               [](const auto& file) { return !file.second.image.expired(); });
}

std::size_t Display::TextureBytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, file] : files_) {
    // The std::size_t factor comes first, so the whole product is computed in that type. A 100 by
    // 50 image adds 20000.
    if (!file.image.expired()) bytes += kBytesPerPixel * file.pixels.width * file.pixels.height;
  }
  return bytes;
}

void Display::DrawOn(Canvas& canvas, const Placement& view) const { stage_.DrawOn(canvas, view); }

std::shared_ptr<const Image> Display::LoadImage(std::string_view file) {
  auto known = files_.find(file);
  if (known == files_.end()) {
    const std::optional<PixelSize> pixels = ReadPictureSize(assets_ / file);
    // Nothing is remembered for a failed read, so the next call tries the disk again.
    if (!pixels) return nullptr;
    known = files_.emplace(file, KnownFile{*pixels}).first;
  }
  auto image = known->second.image.lock();
  if (!image) {
    image = std::make_shared<const Image>(known->first, assets_ / file, known->second.pixels);
    // A shared pointer here would keep every image alive, and the two texture totals could never
    // fall.
    known->second.image = image;
  }
  return image;
}

// Who hears a touch is settled before the first listener can move anything.
void Display::DeliverTouch(const Touch& touch) {
  std::vector<std::weak_ptr<Node*>> touched;
  ListTouched(stage_, touch.position, touched);
  for (const std::weak_ptr<Node*>& node : touched) {
    // A listener called earlier in this loop may have destroyed this node.
    if (node.expired()) continue;
    // A copy, as the listener may destroy its node.
    const auto listener = (*node.lock())->onTouch;
    if (listener) CallGuarded(console_, listener, touch);
  }
}

// A group is replaced by its members and not listed itself, so an empty one adds nothing.
void Display::ListMembers(const Group& group, std::vector<const Node*>& nodes) {
  for (const Node* member : group.members_) {
    if (const Group* inner = member->AsGroup()) {
      ListMembers(*inner, nodes);
    } else {
      nodes.push_back(member);
    }
  }
}

void Display::ListTouched(const Group& group, Vec2 point,
                          std::vector<std::weak_ptr<Node*>>& nodes) {
  for (const Node* member : group.members_ | std::views::reverse) {
    // A hidden group takes its whole subtree out of the touch.
    if (!member->CanBeSeen()) continue;
    // Members of a group are placed in its inner coordinates, so the one converted point serves
    // both the recursion and the hit test.
    const Vec2 inner = member->InParent().ToInner(point);
    if (const Group* innerGroup = member->AsGroup()) ListTouched(*innerGroup, inner, nodes);
    if (member->onTouch && member->Covers(inner)) nodes.push_back(member->self_);
  }
}

}  // namespace engine
