#include "nerth/api/prefab_group.h"

namespace nerth {
namespace {

std::string CopyId(std::string_view id, int number) { return fmt::format("{}#P{}", id, number); }

}  // namespace

void PrefabGroup::New(const ObjectDefinition& definition) {
  if (!state_.core.scenes.CheckCanLoad("Prefab:New")) return;
  if (state_.core.objects.contains(definition.id)) return;
  objects_.New(definition);
  if (state_.core.objects.contains(definition.id)) templates_[definition.id] = {definition};
}

std::optional<std::string> PrefabGroup::Spawn(std::string_view id, std::optional<Point> position) {
  Template* source = Find(templates_, id);
  if (!state_.config.finish || !source || objects_.GetScene(id) != state_.core.scenes.current) {
    return std::nullopt;
  }

  ObjectDefinition definition = source->prefab;
  definition.id = CopyId(id, ++source->last);
  definition.bypass = kBypass;
  objects_.New(definition);
  objects_.Cache(definition.id);
  state_.core.WithObject(definition.id, [&](ObjectRecord& copy) {
    copy.prefabOriginalId = id;
    if (position) state_.placement.Place(copy, *position);
    if (copy.physics) copy.physics->body->SetActive(true);
  });
  state_.loading.cachedObjects.push_back(definition.id);
  return definition.id;
}

std::optional<std::string> PrefabGroup::Get(std::string_view id) const {
  const auto source = state_.core.ReadObject(id, &ObjectRecord::prefabOriginalId);
  return source && !source->empty() ? source : std::nullopt;
}

void PrefabGroup::RemoveCopies(std::string_view id) {
  Template* source = Find(templates_, id);
  if (!source) return;
  state_.log("Removing prefabs copys from: '{}'..", id);
  for (; source->last > 0; --source->last) objects_.Remove(CopyId(id, source->last));
}

}  // namespace nerth
