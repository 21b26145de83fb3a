/*
 * Adds one provider to the ranking service and passes other types on to the base class.
 * Configuring stores the key and board in `provider_`, which starting the service reads later.
 */
#pragma once

#include <optional>
#include <string>

#include "nerth/common/rankings.h"

namespace nerth::earlier {

// Knows the provider "papaya" too, and has one category for "gamecenter": the package.
class RankingGroup : public Rankings {
 public:
  using Rankings::Rankings;

 private:
  void Configure(const std::string& type, const RankingEntry& entry) override {
    if (type != "papaya") return Rankings::Configure(type, entry);
    // If the check fails, `provider_` keeps its old value and the type is not enabled here.
    if (!CheckPresent(type, {{"key", entry.key}, {"board", entry.board}})) return;
    provider_ = {.key = entry.key, .board = entry.board};
    Enable(type);
  }

  void StartService(const std::string& type) override {
    if (type != "papaya") return Rankings::StartService(type);
    core_.engine.services.leaderboards.Start(type, {provider_.key.value_or("")});
  }

  std::string GameCenterCategory(const std::optional<std::string>& /*board*/) const override {
    return core_.config.package.value_or("");
  }
};

}  // namespace nerth::earlier
