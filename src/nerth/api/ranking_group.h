#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/api/service_groups.h"
#include "nerth/common/core.h"

namespace nerth {

// The leaderboards of one provider.
class RankingGroup {
 public:
  RankingGroup(Core& core, AlertGroup& alert) : core_(core), alert_(alert) {}

  void Enable(const std::string& type);
  void Leaderboard();
  void SetHighscore(double score, std::optional<std::string> board = std::nullopt,
                    std::string_view suffix = " pts");

 private:
  friend class Loader;

  void SetUp();
  bool CheckComplete(const RankingEntry& entry) const;
  bool CheckEnabled() const;
  bool CheckNotEnabled() const;

  Core& core_;
  AlertGroup& alert_;
  bool enabled_ = false;
  RankingEntry provider_;  // Its type is set once the service has been started.
};

}  // namespace nerth
