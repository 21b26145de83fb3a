#pragma once

#include <set>
#include <string>
#include <string_view>

#include "nerth/common/drawn_operations.h"
#include "nerth/common/item_operations.h"
#include "nerth/earlier/before_new_loader/framework_state.h"

// Texts, lines and bars are on no list of their scene, and live for the whole run.
namespace nerth::earlier::before_new_loader {

class PositionGroup : public PositionOperations {
 public:
  explicit PositionGroup(FrameworkState& state) : PositionOperations(state), state_(state) {}

  // Over what `Object.New` made for the current scene. Buttons stay.
  void SetForAll(Point position, bool relative, const Ids& leaveOut = {});

 private:
  FrameworkState& state_;
};

class EffectGroup {
 public:
  explicit EffectGroup(FrameworkState& state) : state_(state) {}

  // Plays an idle copy of a configured effect once. With all copies busy, nothing happens.
  void Create(std::string_view name, Point position) { PlayEffect(state_, name, position); }

 private:
  FrameworkState& state_;
};

class TextGroup : public TextOperations {
 public:
  explicit TextGroup(FrameworkState& state) : TextOperations(state), state_(state) {}

  // Only while a scene's `Loading` runs.
  void New(const TextDefinition& definition) { Make(definition); }
  // The shown text keeps its size.
  void Size(const std::string& id, double size) {
    if (state_.texts.contains(id)) state_.textSizes[id] = size;
  }

 private:
  FrameworkState& state_;
};

class LineGroup : public LineOperations {
 public:
  using LineOperations::LineOperations;

  // Only while a scene's `Loading` runs. Missing first points are filled in.
  void New(LineDefinition& definition);
  void New(LineDefinition&& definition) { New(definition); }

  // A line that shrinks to a dot is marked as collapsed, and `Reset` does not clear the mark. The
  // next point added to it is point 3, whatever points it has by then.
  void RemoveLastPoint(std::string_view id);
  void AddPoint(std::string_view id, Point point);

 private:
  std::set<std::string> collapsed_;
};

class BarGroup : public BarOperations {
 public:
  using BarOperations::BarOperations;

  // At any time; the bar belongs to the current scene.
  void New(const BarDefinition& definition) { Make(definition); }
};

}  // namespace nerth::earlier::before_new_loader
