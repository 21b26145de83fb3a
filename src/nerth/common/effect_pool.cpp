/*
 * Lends out ready-made copies of each effect by raising a flag in Take, which stays up until
 * Release or HideAndReleaseAll lowers it.
 */
#include "nerth/common/effect_pool.h"

#include <algorithm>

namespace nerth {

std::string EffectCopyId(std::string_view effect, int copy) {
  return fmt::format("{}_EFF_{}", effect, copy);
}

void EffectPool::AddCopy(const std::string& effect, std::string id) {
  effects_[effect].push_back({std::move(id)});
}

ObjectRecord* EffectPool::Take(std::string_view effect) {
  auto* copies = Find(effects_, effect);
  if (!copies) {
    core_.log("Effect ID '{}' not found..", effect);
    return nullptr;
  }
  const auto idle = std::ranges::find(*copies, false, &EffectCopy::isUsing);
  // All copies busy gives null without a log line, unlike an unknown effect.
  if (idle == copies->end()) return nullptr;
  idle->isUsing = true;
  core_.Show(idle->id);
  return Find(core_.objects, idle->id);
}

// Searches every effect, since only the copy's id is given, and leaves the copy visible.
void EffectPool::Release(std::string_view id) {
  for (auto& [effect, copies] : effects_) {
    for (EffectCopy& copy : copies) {
      if (copy.id == id) copy.isUsing = false;
    }
  }
}

void EffectPool::HideAndReleaseAll() {
  for (auto& [effect, copies] : effects_) {
    for (EffectCopy& copy : copies) {
      core_.Hide(copy.id);
      copy.isUsing = false;
    }
  }
}

}  // namespace nerth
