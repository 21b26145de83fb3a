/*
 * Creates texts, lines and bars, and enters each new item in the loading list of the scene that
 * its record names. The inherited Make does the creating, and when it returns no record nothing is
 * listed.
 */
#include "nerth/api/drawn_groups.h"

namespace nerth {

void TextGroup::New(const TextDefinition& definition) {
  if (const TextRecord* text = Make(definition)) {
    state_.loading.Define(definition.id, ItemKind::kText, text->scene);
  }
}

std::optional<std::string> TextGroup::GetText(std::string_view id) const {
  const TextRecord* text = Find(state_.texts, id);
  return text ? std::optional(text->node->text) : std::nullopt;
}

// The size goes straight to the displayed node; an unknown id is ignored.
void TextGroup::Size(std::string_view id, double size) {
  if (TextRecord* text = Find(state_.texts, id)) text->node->fontSize = size;
}

void LineGroup::New(const LineDefinition& definition) {
  if (const LineRecord* line = Make(definition)) {
    state_.loading.Define(definition.id, ItemKind::kLine, line->scene);
  }
}

void BarGroup::New(const BarDefinition& definition) {
  if (const BarRecord* bar = Make(definition)) {
    state_.loading.Define(definition.id, ItemKind::kBar, bar->Scene());
  }
}

}  // namespace nerth
