#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/core.h"

namespace nerth {

// One number, boolean or text in each file "<key>.save" of the documents directory.
class PlayerFiles {
 public:
  explicit PlayerFiles(Core& core) : core_(core) {}

  std::optional<Value> GetPlayerInfo(std::string_view key) const;
  void SetPlayerInfo(std::string_view key, const Value& value);
  void SetPlayerInfo(const Fields& values);

 private:
  // Nothing, with a log line, for a key that could lead out of the directory.
  std::optional<std::string> FileOf(std::string_view key) const;

  Core& core_;
};

}  // namespace nerth
