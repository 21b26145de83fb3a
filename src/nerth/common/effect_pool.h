#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "nerth/common/core.h"

namespace nerth {

std::string EffectCopyId(std::string_view effect, int copy);

// Knows which copies of each effect are in use. The copies themselves are ordinary objects.
class EffectPool {
 public:
  explicit EffectPool(Core& core) : core_(core) {}

  void AddCopy(const std::string& effect, std::string id);
  // Marks the first idle copy as in use, shows it and gives its object; null if all are busy.
  ObjectRecord* Take(std::string_view effect);
  void Release(std::string_view id);
  void HideAndReleaseAll();

 private:
  struct EffectCopy {
    std::string id;
    bool isUsing = false;
  };

  Core& core_;
  IdMap<std::vector<EffectCopy>> effects_;
};

}  // namespace nerth
