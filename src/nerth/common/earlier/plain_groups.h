#pragma once

#include <optional>
#include <string_view>

#include "nerth/common/earlier/operations.h"
#include "nerth/common/earlier/plain_state.h"

namespace nerth::earlier {

class PlainFunctionGroup : public UnlockingFunctionGroup {
 public:
  using UnlockingFunctionGroup::UnlockingFunctionGroup;

  // A missing key is always logged.
  std::optional<Value> GetInfo(std::string_view key) const { return FunctionGroup::GetInfo(key); }
};

class PlainSoundGroup : public SoundControls {
 public:
  using SoundControls::SoundControls;

  // Also during start-up.
  void Play(const SoundPlayRequest& request) { sounds_.Play(request); }
};

// Puts an idle copy of the effect at the position, also during start-up. Null if all are busy.
inline ObjectRecord* ShowEffectCopy(PlainState& state, std::string_view name,
                                    const SharedPoint& position) {
  ObjectRecord* copy = state.effects.Take(name);
  if (copy) state.placement.Move(*copy, position);
  return copy;
}

}  // namespace nerth::earlier
