#pragma once

#include <functional>
#include <list>
#include <memory>

#include "engine/geometry.h"
#include "engine/placement.h"
#include "engine/signal.h"

namespace engine {

class Canvas;
class Group;

enum class TouchPhase { kBegan, kMoved, kEnded, kCancelled };

struct Touch {
  TouchPhase phase;
  Vec2 position;
};

// Something on the screen. Whoever holds the pointer owns it; destroying it takes it off the
// screen, which a touch listener may do to any node, its own included.
class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  void ToFront();

  Vec2 position;  // The centre, in the parent's coordinates.
  double rotation = 0;
  Vec2 scale{1, 1};
  double alpha = 1;
  bool visible = true;
  // Hears every phase of a touch that lies on the node, while the node can be seen.
  std::function<void(const Touch&)> onTouch;

 protected:
  Node() = default;

  bool CanBeSeen() const { return visible && alpha > 0 && scale.x != 0 && scale.y != 0; }
  Placement InParent() const { return {position, rotation, scale, alpha}; }

 private:
  friend class Display;
  friend class Group;
  friend class Tweens;

  // `point` is in the node's own coordinates.
  virtual bool Covers(Vec2 point) const = 0;
  virtual void DrawOn(Canvas& canvas, const Placement& placement) const = 0;
  virtual const Group* AsGroup() const { return nullptr; }

  Group* parent_ = nullptr;
  std::list<Node*>::iterator place_;
  Subscription fade_;
  // Tells a touch that is under way whether the node is still there.
  std::shared_ptr<Node*> self_ = std::make_shared<Node*>(this);
};

// Moves and fades its members together. It does not own them: when it goes, they pass to its
// parent.
class Group : public Node {
 public:
  ~Group() override;

  // Puts the node in front of the other members. Throws if that would put a group inside itself.
  void Insert(Node& node);

 private:
  friend class Display;
  friend class Node;

  bool Covers(Vec2 point) const override;
  void DrawOn(Canvas& canvas, const Placement& placement) const override;
  const Group* AsGroup() const override { return this; }

  std::list<Node*> members_;  // Back to front.
};

}  // namespace engine
