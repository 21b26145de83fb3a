/*
 * Gives earlier revisions access to object values, frame order and scene variables, and reports
 * contacts at once. Objects and scenes are looked up by id on each call.
 */
#include "nerth/common/earlier/operations.h"

namespace nerth::earlier {

std::optional<Value> ObjectValues::GetInfo(std::string_view id, std::string_view key) const {
  const ObjectRecord* object = Find(core_.objects, id);
  const Value* value = object ? Find(object->info, key) : nullptr;
  // A stored null reads the same as a missing key or object.
  if (!value || value->is_null()) return std::nullopt;
  return std::make_optional(*value);
}

void ObjectValues::SetInfo(std::string_view id, const std::string& key, const Value& value) {
  core_.WithObject(id, [&](ObjectRecord& object) { object.info[key] = value; });
}

void ObjectValues::ToFront(std::string_view id) {
  core_.WithObject(id, [](ObjectRecord& object) { object.RaiseFrames(); });
}

Variables* FindVariables(Core& core, std::string_view scene, std::string_view operation) {
  // The pointer leads into the scene's event, so it must not outlive that.
  if (SceneRecord* record = core.scenes.Find(scene)) return &record->event->variables;
  core.log("Scene '{}' not found.. [Scene:{}()]", scene, operation);
  return nullptr;
}

void TellAtOnce(Contacts& contacts, const engine::Contact& contact) {
  // The tables are updated first, so `IsColliding` already reflects this contact inside the
  // callback.
  if (const auto phase = contacts.Record(contact)) {
    contacts.Tell(contact.first.name, contact.second.name, *phase);
  }
}

}  // namespace nerth::earlier
