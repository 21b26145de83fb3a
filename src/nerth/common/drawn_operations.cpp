/*
 * Creates texts, lines and bars in the shared state and changes texts and bars by id. Each `Make`
 * refuses an id in use before it touches a table, and returns a pointer to the stored record.
 * Changes to an unknown id are ignored.
 */
#include "nerth/common/drawn_operations.h"

namespace nerth {

void TextOperations::SetText(std::string_view id, std::string_view text) {
  if (TextRecord* record = Find(state_.texts, id)) record->node->text = text;
}

void TextOperations::Color(std::string_view id, nerth::Color color, std::optional<double> alpha) {
  if (TextRecord* text = Find(state_.texts, id)) text->SetColor(color, alpha);
}

const TextRecord* TextOperations::Make(const TextDefinition& definition) {
  if (!state_.core.scenes.CheckCanLoad("Text:New")) return nullptr;
  if (state_.NamesObjectLineOrText(definition.id)) return nullptr;
  // The pointer is into the table, so it is good only while the record stays there.
  return &(state_.texts[definition.id] = MakeText(state_.core, definition));
}

const LineRecord* LineOperations::Make(const LineDefinition& definition) {
  if (!state_.core.scenes.CheckCanLoad("Line:New")) return nullptr;
  if (state_.NamesObjectLineOrText(definition.id)) return nullptr;
  return &(state_.lines[definition.id] = MakeLine(state_.core, definition));
}

void BarOperations::Set(std::string_view id, double percent) {
  if (BarRecord* bar = Find(state_.bars, id)) bar->SetPercent(percent);
}

std::optional<double> BarOperations::Get(std::string_view id) const {
  const BarRecord* bar = Find(state_.bars, id);
  // An unknown bar gives nothing, which keeps it apart from a bar at 0 percent.
  return bar ? std::optional(bar->Percent()) : std::nullopt;
}

const BarRecord* BarOperations::Make(const BarDefinition& definition) {
  const std::string& id = definition.id;
  if (state_.NamesObjectLineOrText(id) || state_.bars.contains(id)) return nullptr;
  // The record is constructed in place from its arguments; the check above ensures that the id is
  // new.
  return &state_.bars.try_emplace(id, state_.core, definition).first->second;
}

}  // namespace nerth
