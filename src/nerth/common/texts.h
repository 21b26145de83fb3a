#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

struct TextDefinition {
  std::string id;
  std::string text;
  std::string font{engine::kSystemFont};
  double size = 12;
  Point position = kHidePos;
  std::optional<Color> color;
  std::optional<double> alpha;  // Counts only together with a colour.
  bool outlined = false;
  std::string scene;
};

struct TextRecord {
  void SetColor(Color color, std::optional<double> alpha);
  void SetAlpha(double alpha);

  std::unique_ptr<engine::Text> node;
  Point originalPosition;
  std::string scene;
  Opacity opacity;
};

using Texts = IdMap<TextRecord>;

// The text waits at the hide position until its scene is entered.
TextRecord MakeText(Core& core, const TextDefinition& definition);

}  // namespace nerth
