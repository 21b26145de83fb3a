/*
 * Keeps the tree of nodes, where each member knows its parent and its own place in the parent's
 * list. That place makes leaving or reordering quick, and must stay in step with parent_.
 */
#include "engine/node.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Node::~Node() {
  if (parent_) parent_->members_.erase(place_);
}

void Node::ToFront() {
  if (parent_) parent_->members_.splice(parent_->members_.end(), parent_->members_, place_);
}

// Members take the group's place among its siblings, in their old order. Splicing keeps their
// places valid, and must come before ~Node erases the group's own entry.
Group::~Group() {
  for (Node* member : members_) member->parent_ = parent_;
  if (parent_) parent_->members_.splice(place_, members_);
}

void Group::Insert(Node& node) {
  for (const Node* outer = this; outer; outer = outer->parent_) {
    if (outer == &node) throw std::invalid_argument("a group cannot lie inside itself");
  }
  if (node.parent_) node.parent_->members_.erase(node.place_);
  node.parent_ = this;
  node.place_ = members_.insert(members_.end(), &node);
}

bool Group::Covers(Vec2 point) const {
  return std::ranges::any_of(members_, [point](const Node* member) {
    return member->CanBeSeen() && member->Covers(member->InParent().ToInner(point));
  });
}

void Group::DrawOn(Canvas& canvas, const Placement& placement) const {
  for (const Node* member : members_) {
    if (member->CanBeSeen()) member->DrawOn(canvas, placement.Of(member->InParent()));
  }
}

}  // namespace engine
