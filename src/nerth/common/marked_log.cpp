/*
 * Turns log calls into console lines, with a label or an indent of blanks, while `isActive_` says
 * so.
 */
#include "nerth/common/marked_log.h"

namespace nerth {

MarkedLog::MarkedLog(engine::Engine& engine, const GameConfiguration& config, std::string label,
                     std::function<bool()> isActive)
    : engine_(engine), config_(config), label_(std::move(label)), isActive_(std::move(isActive)) {}

void MarkedLog::Write(std::string_view text, std::string_view mode) {
  constexpr std::string_view kIndent = "         ";
  if (!IsActive()) return;
  // A blank line gets neither time nor label.
  if (text == kBlankLine || text == "/n" || text.empty()) {
    engine_.console.Print("");
    return;
  }

  std::string line;
  // `Advanced()` is asked only once `finish` is set.
  if (config_.finish && config_.Advanced().time) line = engine_.device.TimeOfDay() + ":";
  line += mode == kWithoutLabel ? std::string(kIndent) : label_ + ": ";
  line += text;
  engine_.console.Print(line);
}

}  // namespace nerth
