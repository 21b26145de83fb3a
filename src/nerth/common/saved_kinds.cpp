#include "nerth/common/saved_kinds.h"

#include <fmt/format.h>

#include "nerth/common/settings.h"

namespace nerth {
namespace {

// A value as the player is told of it, which may be a whole document.
std::string Shown(const Value& value) {
  constexpr std::size_t kLongest = 40;
  const std::string text = value.dump(-1, ' ', false, Value::error_handler_t::replace);
  return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

struct Kind {
  bool (Value::*is)() const noexcept;
  std::string_view name;
};

constexpr Kind kFlag{&Value::is_boolean, "true or false"};
constexpr Kind kFlagMap{&Value::is_object, "a map of true or false"};

class Taker {
 public:
  // Erases the value under the key unless it is of the kind.
  void Take(Fields& fields, const std::string& key, const Kind& kind) {
    const auto at = fields.find(key);
    if (at == fields.end() || (at->second.*kind.is)()) return;
    Note(key, at->second, kind.name);
    fields.erase(at);
  }

  std::optional<std::string> Told() const {
    if (taken_ == 0) return std::nullopt;
    if (taken_ == 1) return first_;
    return fmt::format("{} (and {} more like it)", first_, taken_ - 1);
  }

 private:
  void Note(const std::string& key, const Value& value, std::string_view kind) {
    if (taken_++ == 0)
      first_ = fmt::format("\"{}\" holds {}, where the game keeps {}", key, Shown(value), kind);
  }

  int taken_ = 0;
  std::string first_;
};

}  // namespace

std::optional<std::string> TakeUnreadable(Fields& save, const std::vector<std::string>& flags) {
  Taker taker;
  taker.Take(save, kUnlockedKey, kFlagMap);
  if (const auto map = save.find(kUnlockedKey); map != save.end()) {
    auto unlocked = map->second.get<Fields>();
    for (const auto& entry : map->second.items()) taker.Take(unlocked, entry.key(), kFlag);
    map->second = unlocked;
  }
  for (const std::string& flag : flags) taker.Take(save, flag, kFlag);
  return taker.Told();
}

}  // namespace nerth
