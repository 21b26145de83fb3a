/*
 * Checks a save after it has been read, so that one bad value does not cost the player the rest.
 * RepeatedKeys listens while the text is parsed, because the finished value no longer shows a
 * repeat. TakeUnusable then receives those keys, erases values of the wrong kind, and collects a
 * note on each in a Taker, which sums them up.
 */
#include "nerth/common/saved_kinds.h"

#include <fmt/format.h>

#include "engine/shown_text.h"
#include "nerth/common/settings.h"

namespace nerth {
namespace {

// A key or a value as the player is told of it, which may be a whole document. Whatever tells it
// escapes it.
std::string Shown(const Value& value) {
  constexpr std::size_t kLongest = 40;
  // The replace handler matters: by default dump() throws on text that is not valid UTF-8.
  const std::string text = value.is_string()
                               ? fmt::format("\"{}\"", value.get_ref<const std::string&>())
                               : value.dump(-1, ' ', false, Value::error_handler_t::replace);
  return engine::Shortened(text, kLongest);
}

struct Kind {
  bool (Value::*is)() const noexcept;
  std::string_view name;
};

constexpr Kind kFlag{&Value::is_boolean, "true or false"};
constexpr Kind kFlagMap{&Value::is_object, "a map of true or false"};

class Taker {
 public:
  // Erases the value under the key unless it is of the kind. `within` names the map it is in.
  void Take(Fields& fields, const std::string& key, const Kind& kind,
            std::string_view within = "") {
    const auto at = fields.find(key);
    // A missing key is no error and earns no note.
    if (at == fields.end() || (at->second.*kind.is)()) return;
    const std::string where = within.empty() ? "" : fmt::format(" in \"{}\"", within);
    // The note must come before the erasure, since it quotes the value.
    Note(fmt::format("{}{} holds {}, where the game keeps {}", Shown(key), where, Shown(at->second),
                     kind.name));
    fields.erase(at);
  }

  // Keeps the first note in full and only counts the others, so three notes end in "(and 2 more)".
  void Note(std::string what) {
    if (noted_++ == 0) first_ = std::move(what);
  }

  std::optional<std::string> Told() const {
    if (noted_ == 0) return std::nullopt;
    if (noted_ == 1) return first_;
    return fmt::format("{} (and {} more)", first_, noted_ - 1);
  }

 private:
  int noted_ = 0;
  std::string first_;
};

}  // namespace

// Each open map has its own set of keys, so a nested map may reuse an outer name. In
// {"a":1,"b":{"a":2},"a":3} only the last "a" is noted.
void RepeatedKeys::Notice(Value::parse_event_t event, const Value& parsed) {
  using enum Value::parse_event_t;
  if (event == object_start) open_.emplace_back();
  if (event == object_end) open_.pop_back();
  if (event == key && !open_.back().insert(parsed.get<std::string>()).second) {
    found_.push_back(parsed.get<std::string>());
  }
}

std::optional<std::string> TakeUnusable(Fields& save, const std::vector<std::string>& flags,
                                        const std::vector<std::string>& repeated) {
  Taker taker;
  // Repeats are noted first, so they are what the player is told when there are other faults too.
  for (const std::string& key : repeated) {
    taker.Note(fmt::format("it holds {} twice in one map", Shown(key)));
  }
  taker.Take(save, kUnlockedKey, kFlagMap);
  if (const auto map = save.find(kUnlockedKey); map != save.end()) {
    // Entries are erased from a copy while the loop walks the original, which keeps its iterators
    // valid. The copy is written back afterwards.
    auto unlocked = map->second.get<Fields>();
    for (const auto& entry : map->second.items()) {
      taker.Take(unlocked, entry.key(), kFlag, kUnlockedKey);
    }
    map->second = unlocked;
  }
  for (const std::string& flag : flags) taker.Take(save, flag, kFlag);
  return taker.Told();
}

}  // namespace nerth
