/*
 * Changes and reads the opacity of objects, lines and texts, rescales objects and plays effect
 * copies, finding each item by id in the shared state. An id is looked up among objects first,
 * then lines, then texts, and the first match wins. An id that matches nothing changes nothing.
 */
#include "nerth/api/appearance_groups.h"

namespace nerth {

std::optional<double> AlphaGroup::Get(std::string_view id) const {
  // An item without a current opacity counts as fully opaque, 1.
  const auto opacityOf = [](const auto* item) { return item->opacity.current.value_or(1); };
  if (const ObjectRecord* object = Find(state_.core.objects, id)) return opacityOf(object);
  if (const LineRecord* line = Find(state_.lines, id)) return opacityOf(line);
  if (const TextRecord* text = Find(state_.texts, id)) return opacityOf(text);
  return std::nullopt;
}

void AlphaGroup::Set(std::string_view id, double alpha, bool keep) {
  if (ObjectRecord* object = Find(state_.core.objects, id)) {
    object->SetAlpha(alpha);
    // This follows SetAlpha so that the new value becomes the original. Lines and texts ignore
    // `keep`.
    if (keep) object->opacity.original = object->opacity.current;
  } else if (LineRecord* line = Find(state_.lines, id)) {
    line->SetAlpha(alpha);
  } else if (TextRecord* text = Find(state_.texts, id)) {
    text->SetAlpha(alpha);
  }
}

void AlphaGroup::Reset(std::string_view id) {
  if (ObjectRecord* object = Find(state_.core.objects, id)) {
    object->ResetAlpha();
  } else if (LineRecord* line = Find(state_.lines, id)) {
    line->ResetAlpha();
  }
}

void ScaleGroup::Set(std::string_view id, Size scale) {
  state_.core.WithObject(id, [&](ObjectRecord& object) {
    object.SetScale(scale);
    // The body is rebuilt after scaling, so that Rebuild works from the new scale.
    if (object.physics) state_.bodies.Rebuild(object);
  });
}

void EffectGroup::Create(std::string_view name, Point position) {
  // The loader sets this flag just before it enters the first scene; until then the call does
  // nothing.
  if (!state_.config.finishLoadScenes) return;
  const auto id = state_.effects.Take(name);
  if (!id) return;
  state_.core.WithObject(*id, [&](ObjectRecord& copy) {
    state_.placement.Show(copy);
    copy.RaiseFrames();
    state_.placement.Place(copy, position);
  });
  state_.animations.Set(*id, kDefaultAnimation);
}

}  // namespace nerth
