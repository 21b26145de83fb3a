#include "nerth/api/ranking_group.h"

#include "nerth/common/strings.h"

namespace nerth {

void RankingGroup::Enable(const std::string& type) {
  if (!CheckNotEnabled()) return;
  enabled_ = true;
  if (core_.config.simulator) {
    core_.log("Ranking module '{}' can't load on simulator..", type);
    return;
  }

  engine::Leaderboards& service = core_.engine.services.leaderboards;
  if (type == "openfeint") {
    service.Start(type, {provider_.key.value_or(""), provider_.secret.value_or(""),
                         core_.config.name.value_or(""), provider_.id.value_or("")});
  } else if (type == "gamecenter") {
    service.Start(type, {});
  }
  provider_.type = type;
  core_.log("Ranking module '{}' is already inserted!", type);
}

void RankingGroup::Leaderboard() {
  if (!CheckEnabled()) return;
  if (core_.config.simulator) {
    alert_.Show("You can't load ranking module on simulator!");
    return;
  }
  core_.engine.services.leaderboards.Show(
      provider_.type == "gamecenter" ? std::optional<std::string_view>("AllTime") : std::nullopt);
}

void RankingGroup::SetHighscore(double score, std::optional<std::string> board,
                                std::string_view suffix) {
  if (!CheckEnabled()) return;
  if (!board) board = provider_.board;

  engine::Leaderboards& service = core_.engine.services.leaderboards;
  if (provider_.type == "openfeint") {
    service.Submit({board.value_or(""), score, NumberText(score).append(suffix)});
  } else if (provider_.type == "papaya") {
    service.Submit({board.value_or(""), score});
  } else if (provider_.type == "gamecenter") {
    service.Submit({board.value_or(core_.config.package.value_or("")), score});
  }
}

void RankingGroup::SetUp() {
  if (core_.config.ranking.empty()) return;
  core_.log.Blank();
  core_.log("Starting loading ranking modules..");
  for (const RankingEntry& entry : core_.config.ranking) {
    if (!CheckNotEnabled()) continue;
    const std::string type = LowerCase(entry.type);
    if (type == "openfeint" && CheckComplete(entry)) {
      provider_ = {.key = entry.key, .secret = entry.secret, .id = entry.id, .board = entry.board};
      Enable(type);
    } else if (type == "gamecenter") {
      Enable(type);
    }
  }
}

bool RankingGroup::CheckComplete(const RankingEntry& entry) const {
  const std::pair<std::string_view, bool> keys[] = {{"key", entry.key.has_value()},
                                                    {"secret", entry.secret.has_value()},
                                                    {"id", entry.id.has_value()},
                                                    {"board", entry.board.has_value()}};
  bool complete = true;
  for (const auto& [key, present] : keys) {
    if (present) continue;
    core_.log("Missing default '{}' in '{}' ranking..", key, LowerCase(entry.type));
    complete = false;
  }
  return complete;
}

bool RankingGroup::CheckEnabled() const {
  if (!enabled_) core_.log("Ranking is currently not enabled..");
  return enabled_;
}

bool RankingGroup::CheckNotEnabled() const {
  if (enabled_) core_.log("Ranking provider is already running, you can't call two times..");
  return !enabled_;
}

}  // namespace nerth
