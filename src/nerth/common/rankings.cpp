/*
 * Runs one leaderboard provider at a time. SetUp offers the configured entries to Configure, which
 * checks them, fills provider_ and calls Enable, and Enable starts the service. The public calls
 * then choose what to send by the provider's type. They do nothing but log until enabled_ is set,
 * and nothing here clears it again.
 */
#include "nerth/common/rankings.h"

#include "nerth/common/strings.h"

namespace nerth {

void Rankings::Enable(const std::string& type) {
  if (!CheckNotEnabled()) return;
  enabled_ = true;
  // On the simulator the module counts as enabled but has no service and no type. Leaderboard
  // therefore reaches ShowInSimulator, while SetHighscore matches no provider and submits nothing.
  if (core_.config.simulator) {
    core_.log("Ranking module '{}' can't load on simulator..", type);
    return;
  }
  // StartService reads the keys in provider_, so Configure must have stored them before this
  // point.
  StartService(type);
  provider_.type = type;
  core_.log("Ranking module '{}' is already inserted!", type);
}

void Rankings::Leaderboard() {
  if (!CheckEnabled()) return;
  if (core_.config.simulator) return ShowInSimulator();
  core_.engine.services.leaderboards.Show(
      provider_.type == "gamecenter" ? std::optional<std::string_view>("AllTime") : std::nullopt);
}

void Rankings::SetHighscore(double score, std::optional<std::string> board,
                            std::string_view suffix) {
  if (!CheckEnabled()) return;
  if (!board) board = provider_.board;
  engine::Leaderboards& service = core_.engine.services.leaderboards;
  if (provider_.type == "openfeint") {
    // Only this provider is sent a text beside the number, such as "1500 pts" for 1500 with the
    // default suffix.
    service.Submit({board.value_or(""), score, NumberText(score).append(suffix)});
  } else if (provider_.type == "papaya") {
    service.Submit({board.value_or(""), score});
  } else if (provider_.type == "gamecenter") {
    service.Submit({GameCenterCategory(board), score});
  }
}

// Game Center needs nothing from the entry and is enabled at once. OpenFeint needs all four
// values, and an entry that lacks one leaves the rankings disabled. Other types are ignored here;
// an override can take them.
void Rankings::Configure(const std::string& type, const RankingEntry& entry) {
  if (type == "gamecenter") return Enable(type);
  if (type != "openfeint") return;
  if (!CheckPresent(type, {{"key", entry.key},
                           {"secret", entry.secret},
                           {"id", entry.id},
                           {"board", entry.board}})) {
    return;
  }
  provider_ = {.key = entry.key, .secret = entry.secret, .id = entry.id, .board = entry.board};
  Enable(type);
}

void Rankings::StartService(const std::string& type) {
  engine::Leaderboards& service = core_.engine.services.leaderboards;
  if (type == "openfeint") {
    service.Start(type, {provider_.key.value_or(""), provider_.secret.value_or(""),
                         core_.config.name.value_or(""), provider_.id.value_or("")});
  } else if (type == "gamecenter") {
    service.Start(type, {});
  }
}

// Goes through all the keys instead of stopping at the first gap, so one run logs everything that
// is missing. A Key refers to the caller's optional, which must outlive the call.
bool Rankings::CheckPresent(std::string_view type, std::initializer_list<Key> keys) const {
  bool complete = true;
  for (const auto& [name, value] : keys) {
    if (value) continue;
    core_.log("Missing default '{}' in '{}' ranking..", name, type);
    complete = false;
  }
  return complete;
}

void Rankings::SetUp() {
  if (core_.config.ranking.empty()) return;
  core_.log.Blank();
  core_.log("Starting loading ranking modules..");
  for (const RankingEntry& entry : core_.config.ranking) {
    // The first entry that enables a provider wins, and later ones only cause a log line. An
    // incomplete entry leaves the next one its chance.
    if (CheckNotEnabled()) Configure(LowerCase(entry.type), entry);
  }
}

bool Rankings::CheckEnabled() const {
  if (!enabled_) core_.log("Ranking is currently not enabled..");
  return enabled_;
}

bool Rankings::CheckNotEnabled() const {
  if (enabled_) core_.log("Ranking provider is already running, you can't call two times..");
  return !enabled_;
}

}  // namespace nerth
