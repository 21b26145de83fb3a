#pragma once

#include <string>
#include <string_view>

#include "nerth/api/framework_state.h"

namespace nerth {

class InfoGroup {
 public:
  explicit InfoGroup(FrameworkState& state) : state_(state) {}

  std::string Name() const { return state_.config.name.value_or(""); }
  std::string GameName() const { return Name(); }
  // "iPhone", "iPad", "Android" or "KindleFire".
  std::string GetDevice() const { return state_.config.device.value_or(""); }
  std::string Device() const { return GetDevice(); }
  // "iOS" or "Android".
  std::string GetPlatform() const { return state_.config.platform.value_or(""); }
  std::string Platform() const { return GetPlatform(); }
  bool IsSimulator() const { return state_.config.simulator; }
  bool IsBuild() const { return state_.config.build; }

  // The object's own game values, good until it is removed, and reset at each entry of its scene.
  // An id that names no object gets an empty table that is thrown away.
  Fields& Object(std::string_view id) {
    nobodys_.clear();
    ObjectRecord* object = Find(state_.core.objects, id);
    return object ? object->info : nobodys_;
  }

  void ObjectSetOriginal(std::string_view id, const std::string& key, const Value& value) {
    state_.core.WithObject(
        id, [&](ObjectRecord& object) { object.info[key] = object.originalInfo[key] = value; });
  }

  // Lines do not count.
  bool Exists(std::string_view id) const {
    return state_.core.objects.contains(id) || state_.texts.contains(id) ||
           state_.bars.contains(id);
  }

  // The current scene's loaded objects, without its buttons.
  Ids CachedObjects() const { return state_.loading.cachedObjects; }

 private:
  FrameworkState& state_;
  Fields nobodys_;
};

}  // namespace nerth
