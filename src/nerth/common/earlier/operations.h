#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/contacts.h"
#include "nerth/common/function_group.h"
#include "nerth/common/object_operations.h"

// The operations that the earlier revisions share and the current framework has not.
namespace nerth::earlier {

class UnlockingFunctionGroup : public FunctionGroup {
 public:
  using FunctionGroup::FunctionGroup;

  // With `save`, the whole unlock map is written to the save file.
  void UnlockButton(std::string_view id, bool save = false) { state_.locks.Unlock(id, save); }
};

// The base of each revision's `Object` group. It adds the game values, which keep what was last
// written, whatever scene is entered.
class ObjectValues : public ObjectOperations {
 public:
  using ObjectOperations::ObjectOperations;

  std::optional<Value> GetInfo(std::string_view id, std::string_view key) const;
  void SetInfo(std::string_view id, const std::string& key, const Value& value);

 protected:
  // For the revisions that make it public. The frames only: a caption stays where it is.
  void ToFront(std::string_view id);
};

// A scene's live variables. Null, with a log line that names `operation`, if there is no such
// scene.
Variables* FindVariables(Core& core, std::string_view scene, std::string_view operation);

// Calls `Collider` from inside the engine's contact event.
void TellAtOnce(Contacts& contacts, const engine::Contact& contact);

}  // namespace nerth::earlier
