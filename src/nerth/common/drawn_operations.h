#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/full_state.h"
#include "nerth/common/strings.h"

// The operations on texts, lines and bars. Each `Make` is a module's `New`, and gives null if the
// item is refused.
namespace nerth {

class TextOperations {
 public:
  explicit TextOperations(FullState& state) : state_(state) {}

  void SetText(std::string_view id, std::string_view text);
  void SetText(std::string_view id, double number) { SetText(id, NumberText(number)); }
  void Set(std::string_view id, const auto& value) { SetText(id, value); }
  void Color(std::string_view id, nerth::Color color, std::optional<double> alpha = std::nullopt);

 protected:
  const TextRecord* Make(const TextDefinition& definition);

 private:
  FullState& state_;
};

class LineOperations : public LineEditor {
 public:
  explicit LineOperations(FullState& state) : LineEditor(state.core, state.lines), state_(state) {}

 protected:
  const LineRecord* Make(const LineDefinition& definition);

 private:
  FullState& state_;
};

// Bars show 0 to 100 percent.
class BarOperations {
 public:
  explicit BarOperations(FullState& state) : state_(state) {}

  void Set(std::string_view id, double percent);
  std::optional<double> Get(std::string_view id) const;

 protected:
  const BarRecord* Make(const BarDefinition& definition);

 private:
  FullState& state_;
};

}  // namespace nerth
