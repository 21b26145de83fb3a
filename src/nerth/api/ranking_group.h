#pragma once

#include <optional>
#include <string>

#include "nerth/api/service_groups.h"
#include "nerth/common/rankings.h"

namespace nerth {

class RankingGroup : public Rankings {
 public:
  RankingGroup(Core& core, AlertGroup& alert) : Rankings(core), alert_(alert) {}

 private:
  void ShowInSimulator() override { alert_.Show("You can't load ranking module on simulator!"); }
  std::string GameCenterCategory(const std::optional<std::string>& board) const override {
    return board.value_or(core_.config.package.value_or(""));
  }

  AlertGroup& alert_;
};

}  // namespace nerth
