#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "nerth/common/core.h"

namespace nerth {

// The leaderboards of one provider: "openfeint", "gamecenter", or one that a module adds.
class Rankings {
 public:
  explicit Rankings(Core& core) : core_(core) {}
  virtual ~Rankings() = default;

  void Enable(const std::string& type);
  void Leaderboard();
  void SetHighscore(double score, std::optional<std::string> board = std::nullopt,
                    std::string_view suffix = " pts");

 protected:
  using Key = std::pair<std::string_view, const std::optional<std::string>&>;

  // Enables the provider of a configured entry that has all it needs.
  virtual void Configure(const std::string& type, const RankingEntry& entry);
  virtual void StartService(const std::string& type);
  virtual void ShowInSimulator() {}
  virtual std::string GameCenterCategory(const std::optional<std::string>& board) const = 0;

  // Logs each key that is missing.
  bool CheckPresent(std::string_view type, std::initializer_list<Key> keys) const;

  Core& core_;
  RankingEntry provider_;  // Its type is set once the service has been started.

 private:
  friend class StagedLoader;

  void SetUp();
  bool CheckEnabled() const;
  bool CheckNotEnabled() const;

  bool enabled_ = false;
};

}  // namespace nerth
