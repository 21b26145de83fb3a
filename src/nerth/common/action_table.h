#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/whole_numbers.h"
#include "nerth/common/scenes.h"
#include "nerth/common/types.h"

namespace nerth {

// How many frames a duration lasts. One that is not a number lasts none, and a count too large for
// an int saturates, as a move to somewhere far away may need.
inline int FramesIn(double milliseconds) {
  constexpr double kFrameMilliseconds = 33.3;
  return std::max(engine::Saturated<int>(milliseconds / kFrameMilliseconds).value_or(0), 0);
}

// Each scene's frame-counted entries, by key and in the order of their making. All operations are
// on the current scene's.
template <typename Key, typename Entry>
class ActionTable {
 public:
  explicit ActionTable(const Scenes& scenes) : scenes_(scenes) {}

  // Replaces the entry that has the key.
  void Put(Key key, Entry entry) {
    Drop(key);
    Current()->push_back(std::make_shared<Slot>(Slot{std::move(key), std::move(entry)}));
  }

  Entry* Find(const auto& key) {
    for (const auto& slot : *Current()) {
      if (slot->key == key) return &slot->entry;
    }
    return nullptr;
  }

  void Drop(const auto& key) {
    DropIf(*Current(), [&key](const Slot& slot) { return slot.key == key; });
  }

  std::vector<Key> Keys() {
    std::vector<Key> keys;
    for (const auto& slot : *Current()) keys.push_back(slot->key);
    return keys;
  }

  // Gives the scene a new table, so a step that is walking the old one can finish.
  void Renew(std::string_view scene) { Erase(tables_, scene); }

  // Calls `step(key, entry)` for each entry, and drops those for which it gives false. The step may
  // put, drop and switch scenes: an entry dropped on the way is passed over, a new one waits for
  // the next frame, and the entry in hand stays alive until the step returns.
  void Step(auto step) {
    const std::shared_ptr<Table> table = Current();
    for (const auto& slot : Table(*table)) {
      if (slot->dropped || step(slot->key, slot->entry)) continue;
      DropIf(*table, [&slot](const Slot& other) { return &other == slot.get(); });
    }
  }

 private:
  struct Slot {
    Key key;
    Entry entry;
    bool dropped = false;
  };
  using Table = std::vector<std::shared_ptr<Slot>>;

  const std::shared_ptr<Table>& Current() {
    std::shared_ptr<Table>& table = tables_[scenes_.current];
    if (!table) table = std::make_shared<Table>();
    return table;
  }

  static void DropIf(Table& table, auto matches) {
    std::erase_if(table, [&](const auto& slot) { return slot->dropped = matches(*slot); });
  }

  const Scenes& scenes_;
  IdMap<std::shared_ptr<Table>> tables_;
};

// The count of a move or a fade: it advances on each of its frames, calls its done function on the
// next, and is over on the one after that.
class Countdown {
 public:
  Countdown(double milliseconds, Action done)
      : count_(std::max(1, FramesIn(milliseconds))), done_(std::move(done)) {}

  int FramesLeft() const { return count_; }

  // False once it is over.
  bool Step(auto advance) {
    if (count_ > 0) {
      advance();
    } else if (done_) {
      std::exchange(done_, nullptr)();
    }
    return count_-- >= 0;
  }

 private:
  int count_;
  Action done_;
};

}  // namespace nerth
