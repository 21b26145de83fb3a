#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/services.h"

namespace engine {

// Services that use no network and show nothing. They only describe each call, in the form
// "AdvertLibrary.ShowBanner(0, 270, 60)".
class OfflineServices : AdvertLibrary, AdvertClient, PopUpModule, Leaderboards {
 public:
  using Log = std::function<void(std::string call)>;

  explicit OfflineServices(Log log = [](const std::string&) {}) : log_(std::move(log)) {}

  Services Offer(bool withPopUp);
  // Tells the advert library's listener, if there is one, how a banner fared.
  void ReportAdvert(bool isError) const;

 private:
  void Init(std::string_view network, std::string_view key,
            std::function<void(bool isError)> listener) override;
  void ShowBanner(Vec2 position, int refreshSeconds) override;
  void Hide() override;

  void ShowFullScreen(const Keys& keys) override;
  void ShowPopUp(const Keys& keys) override;
  void ShowBanner(const Keys& keys, Vec2 position, Vec2 size) override;
  void OpenLink(const Keys& keys) override;

  void registerInstall(std::string_view key) override;
  void showPopup(std::string_view key) override;

  void Start(std::string_view provider, const std::vector<std::string>& credentials) override;
  void Show(std::optional<std::string_view> timeScope) override;
  void Submit(const HighScore& score) override;

  Log log_;
  std::function<void(bool isError)> advertListener_;
};

}  // namespace engine
