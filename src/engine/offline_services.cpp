/*
 * Stands in for every outside service by turning each call into one line of text for log_. Offer
 * hands the same object out under each of its interfaces, so all calls reach one log in the order
 * they were made. The one thing kept between calls is the advert listener, which Init stores and
 * ReportAdvert calls.
 */
#include "engine/offline_services.h"

#include <fmt/format.h>

namespace engine {
namespace {

// Gives "{a=1, b=2}", or "{}" for no keys. The doubled braces in the format are literal ones.
std::string Describe(const AdvertClient::Keys& keys) {
  std::vector<std::string> pairs;
  for (const auto& [platform, key] : keys) pairs.push_back(fmt::format("{}={}", platform, key));
  return fmt::format("{{{}}}", fmt::join(pairs, ", "));
}

}  // namespace

// The interfaces are private bases, so only a member can hand them out. The result refers to this
// object, which must outlive its use.
Services OfflineServices::Offer(bool withPopUp) {
  PopUpModule* const popUp = this;
  return {*this, *this, *this, withPopUp ? popUp : nullptr};
}

void OfflineServices::ReportAdvert(bool isError) const {
  // A copy, as the listener may put another in its place.
  if (const auto listener = advertListener_) listener(isError);
}

void OfflineServices::Init(std::string_view network, std::string_view key,
                           std::function<void(bool isError)> listener) {
  // Replaces any earlier listener, and an empty one makes ReportAdvert do nothing.
  advertListener_ = std::move(listener);
  log_(fmt::format("AdvertLibrary.Init({}, {})", network, key));
}

void OfflineServices::ShowBanner(Vec2 position, int refreshSeconds) {
  log_(fmt::format("AdvertLibrary.ShowBanner({}, {}, {})", position.x, position.y, refreshSeconds));
}

void OfflineServices::Hide() { log_("AdvertLibrary.Hide()"); }

void OfflineServices::ShowFullScreen(const Keys& keys) {
  log_(fmt::format("AdvertClient.ShowFullScreen({})", Describe(keys)));
}

void OfflineServices::ShowPopUp(const Keys& keys) {
  log_(fmt::format("AdvertClient.ShowPopUp({})", Describe(keys)));
}

// The prefix and the leading keys tell this call from the library's ShowBanner in the log.
void OfflineServices::ShowBanner(const Keys& keys, Vec2 position, Vec2 size) {
  log_(fmt::format("AdvertClient.ShowBanner({}, {}, {}, {}, {})", Describe(keys), position.x,
                   position.y, size.x, size.y));
}

void OfflineServices::OpenLink(const Keys& keys) {
  log_(fmt::format("AdvertClient.OpenLink({})", Describe(keys)));
}

void OfflineServices::registerInstall(std::string_view key) {
  log_(fmt::format("PopUpModule.registerInstall({})", key));
}

void OfflineServices::showPopup(std::string_view key) {
  log_(fmt::format("PopUpModule.showPopup({})", key));
}

void OfflineServices::Start(std::string_view provider,
                            const std::vector<std::string>& credentials) {
  log_(fmt::format("Leaderboards.Start({}, [{}])", provider, fmt::join(credentials, ", ")));
}

void OfflineServices::Show(std::optional<std::string_view> timeScope) {
  // With no scope the line reads "Leaderboards.Show()", the same as for an empty one.
  log_(fmt::format("Leaderboards.Show({})", timeScope.value_or("")));
}

void OfflineServices::Submit(const HighScore& score) {
  // The comma belongs to the optional text, so a score without one ends cleanly, as in
  // "Submit(main, 10)".
  log_(fmt::format("Leaderboards.Submit({}, {}{})", score.board, score.score,
                   score.displayText ? ", " + *score.displayText : ""));
}

}  // namespace engine
