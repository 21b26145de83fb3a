#pragma once

#include <optional>
#include <string_view>

#include "nerth/api/framework_state.h"
#include "nerth/common/item_operations.h"

namespace nerth {

// Texts have an opacity too, but no `Reset`.
class AlphaGroup : public AlphaOperations {
 public:
  using AlphaOperations::AlphaOperations;

  std::optional<double> Get(std::string_view id) const {
    const TextRecord* text = TextOf(id);
    return text ? text->opacity.Value() : AlphaOperations::Get(id);
  }
  void Set(std::string_view id, double alpha, bool keep = false) {
    if (TextRecord* text = TextOf(id)) return text->SetAlpha(alpha);
    AlphaOperations::Set(id, alpha, keep);
  }

 private:
  TextRecord* TextOf(std::string_view id) const {
    return state_.NamesObjectOrLine(id) ? nullptr : Find(state_.texts, id);
  }
};

class ScaleGroup : public ScaleOperations {
 public:
  using ScaleOperations::ScaleOperations;

  using ScaleOperations::Set;
  void Set(std::string_view id, double scale) { Set(id, {scale, scale}); }
};

class EffectGroup {
 public:
  explicit EffectGroup(FrameworkState& state) : state_(state) {}

  // Plays an idle copy of a configured effect once, in front. With all copies busy, nothing
  // happens. The copy keeps its own pace, whatever a caller gives as the third value.
  void Create(std::string_view name, Point position = kHidePos, double /*pace*/ = 0) {
    if (ObjectRecord* copy = PlayEffect(state_, name, position)) copy->RaiseFrames();
  }

 private:
  FrameworkState& state_;
};

}  // namespace nerth
