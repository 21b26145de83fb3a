#include "nerth/api/drawn_groups.h"

namespace nerth {

void TextGroup::New(const TextDefinition& definition) {
  const std::string& id = definition.id;
  if (!state_.core.scenes.CheckCanLoad("Text:New") || state_.NamesObjectLineOrText(id)) return;
  const TextRecord& text = state_.texts[id] = MakeText(state_.core, definition);
  state_.loading.Define(id, ItemKind::kText, text.scene);
}

void TextGroup::SetText(std::string_view id, std::string_view text) {
  if (TextRecord* record = Find(state_.texts, id)) record->node->text = text;
}

std::optional<std::string> TextGroup::GetText(std::string_view id) const {
  const TextRecord* text = Find(state_.texts, id);
  return text ? std::optional(text->node->text) : std::nullopt;
}

void TextGroup::Color(std::string_view id, nerth::Color color, std::optional<double> alpha) {
  if (TextRecord* text = Find(state_.texts, id)) text->SetColor(color, alpha);
}

void TextGroup::Size(std::string_view id, double size) {
  if (TextRecord* text = Find(state_.texts, id)) text->node->fontSize = size;
}

void LineGroup::New(const LineDefinition& definition) {
  const std::string& id = definition.id;
  if (!state_.core.scenes.CheckCanLoad("Line:New") || state_.NamesObjectLineOrText(id)) return;
  const LineRecord& line = state_.lines[id] = MakeLine(state_.core, definition);
  state_.loading.Define(id, ItemKind::kLine, line.scene);
}

void BarGroup::New(const BarDefinition& definition) {
  const std::string& id = definition.id;
  if (state_.NamesObjectLineOrText(id) || state_.bars.contains(id)) return;
  state_.bars.try_emplace(id, state_.core, definition);
  state_.loading.Define(id, ItemKind::kBar, state_.core.scenes.current);
}

void BarGroup::Set(std::string_view id, double percent) {
  if (BarRecord* bar = Find(state_.bars, id)) bar->SetPercent(percent);
}

std::optional<double> BarGroup::Get(std::string_view id) const {
  const BarRecord* bar = Find(state_.bars, id);
  return bar ? std::optional(bar->Percent()) : std::nullopt;
}

}  // namespace nerth
