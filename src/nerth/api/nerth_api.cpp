#include "nerth/api/nerth_api.h"

namespace nerth {
namespace {

// It does not unscramble, so the label in force is the fallback. Save files depend on that.
constexpr std::string_view kScrambledLabel = "x9Kq+7e";

}  // namespace

NerthAPI::NerthAPI(engine::Engine& engine, GlobalTable& global)
    : library(CryptoGroup::Decrypt(kScrambledLabel).value_or("NerthAPI")),
      state_(engine, global, library) {
  engine.physics.Start();
  Gravity.Set(true);
  state_.log("Library '{}' loaded successfull!\n", library);
}

void NerthAPI::Cache(std::string_view id) {
  if (state_.loading.cacheSystem) state_.loading.cacheSystem->emplace_back(id);
}

void NerthAPI::Cache(const Ids& ids) {
  for (const std::string& id : ids) Cache(id);
}

void NerthAPI::RecacheInterface() {
  state_.tilt.RaiseKnob();
  if (overlays_ && state_.config.advanced) overlays_->Raise();
  if (Ads.testAdvert_) Ads.testAdvert_->Raise();
  state_.fade.Raise();
}

}  // namespace nerth
