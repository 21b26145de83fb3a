#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "nerth/common/types.h"

namespace nerth {

// Notes each key that one map of a save names twice, of which the reader keeps only the last value.
// Told of every event of `Value::parse`.
class RepeatedKeys {
 public:
  void Notice(Value::parse_event_t event, const Value& parsed);
  const std::vector<std::string>& Found() const { return found_; }

 private:
  std::vector<std::set<std::string, std::less<>>> open_;
  std::vector<std::string> found_;
};

// Takes out of a read save every value that is not of the kind the game writes under its own keys:
// the unlock map, a map of true or false, and the flags, each true or false. The rest can still be
// used. Says in a few words what the game could not use, if anything, with the repeated keys.
std::optional<std::string> TakeUnusable(Fields& save, const std::vector<std::string>& flags,
                                        const std::vector<std::string>& repeated);

}  // namespace nerth
