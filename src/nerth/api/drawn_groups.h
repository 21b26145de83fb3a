#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/common/strings.h"

namespace nerth {

class TextGroup {
 public:
  explicit TextGroup(FrameworkState& state) : state_(state) {}

  // Only while a scene's `Loading` runs.
  void New(const TextDefinition& definition);
  void Remove(std::string_view id) { Erase(state_.texts, id); }

  void SetText(std::string_view id, std::string_view text);
  void SetText(std::string_view id, double number) { SetText(id, NumberText(number)); }
  void Set(std::string_view id, const auto& value) { SetText(id, value); }
  std::optional<std::string> GetText(std::string_view id) const;
  std::optional<std::string> Get(std::string_view id) const { return GetText(id); }

  void Color(std::string_view id, nerth::Color color, std::optional<double> alpha = std::nullopt);
  void Size(std::string_view id, double size);

 private:
  FrameworkState& state_;
};

class LineGroup : public LineEditor {
 public:
  explicit LineGroup(FrameworkState& state) : LineEditor(state.core, state.lines), state_(state) {}

  // Only while a scene's `Loading` runs.
  void New(const LineDefinition& definition);
  void Remove(std::string_view id) { Erase(state_.lines, id); }

 private:
  FrameworkState& state_;
};

// Bars show 0 to 100 percent.
class BarGroup {
 public:
  explicit BarGroup(FrameworkState& state) : state_(state) {}

  // At any time; the bar belongs to the current scene.
  void New(const BarDefinition& definition);
  void Remove(std::string_view id) { Erase(state_.bars, id); }

  void Set(std::string_view id, double percent);
  std::optional<double> Get(std::string_view id) const;

 private:
  FrameworkState& state_;
};

}  // namespace nerth
