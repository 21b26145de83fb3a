/*
 * Creates text nodes and sets their colour and opacity, holding alpha between 0 and 1.
 */
#include "nerth/common/texts.h"

#include <algorithm>

namespace nerth {

void TextRecord::SetColor(Color color, std::optional<double> alpha) {
  node->color = color;
  if (alpha) node->alpha = std::clamp(*alpha, 0.0, 1.0);
}

void TextRecord::SetAlpha(double alpha) {
  // The node and the record get the same clamped value, so 1.5 is stored as 1 in both.
  opacity.current = node->alpha = std::clamp(alpha, 0.0, 1.0);
}

TextRecord MakeText(Core& core, const TextDefinition& definition) {
  TextRecord text{
      .node = core.engine.display.NewText(definition.text, definition.font, definition.size),
      .originalPosition = definition.position,
      .scene = core.scenes.OrCurrent(definition.scene)};
  // Only the node is moved away; originalPosition keeps the place from the definition.
  text.node->position = kHidePos;
  text.node->outlined = definition.outlined;
  if (definition.color) text.SetColor(*definition.color, definition.alpha);
  return text;
}

}  // namespace nerth
