/*
 * Gives games their calls for making, reading, resizing and removing texts, lines and bars. Each
 * group extends a set of inherited operations and works on the one shared FrameworkState, which
 * holds the records by id.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/common/drawn_operations.h"

namespace nerth {

class TextGroup : public TextOperations {
 public:
  explicit TextGroup(FrameworkState& state) : TextOperations(state), state_(state) {}

  // Only while a scene's `Loading` runs.
  void New(const TextDefinition& definition);
  // This acts on the record map alone; the entry that New put in the loading list is not touched
  // here.
  void Remove(std::string_view id) { Erase(state_.texts, id); }

  // The result is a copy, so it stays good after the text changes or is removed.
  std::optional<std::string> GetText(std::string_view id) const;
  std::optional<std::string> Get(std::string_view id) const { return GetText(id); }
  void Size(std::string_view id, double size);

 private:
  // The same state that the base class was given; it must outlive the group.
  FrameworkState& state_;
};

class LineGroup : public LineOperations {
 public:
  explicit LineGroup(FrameworkState& state) : LineOperations(state), state_(state) {}

  // Only while a scene's `Loading` runs.
  void New(const LineDefinition& definition);
  void Remove(std::string_view id) { Erase(state_.lines, id); }

 private:
  FrameworkState& state_;
};

class BarGroup : public BarOperations {
 public:
  explicit BarGroup(FrameworkState& state) : BarOperations(state), state_(state) {}

  // At any time; the bar belongs to the current scene.
  void New(const BarDefinition& definition);
  void Remove(std::string_view id) { Erase(state_.bars, id); }

 private:
  FrameworkState& state_;
};

}  // namespace nerth
