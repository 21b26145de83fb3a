#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// Shows the banners of an advert network.
class AdvertLibrary {
 public:
  virtual ~AdvertLibrary() = default;
  virtual void Init(std::string_view network, std::string_view key,
                    std::function<void(bool isError)> listener) = 0;
  virtual void ShowBanner(Vec2 position, int refreshSeconds) = 0;
  virtual void Hide() = 0;
};

// Shows an advert service's adverts on request.
class AdvertClient {
 public:
  // The application key under each platform name.
  using Keys = std::map<std::string, std::string>;

  virtual ~AdvertClient() = default;
  virtual void ShowFullScreen(const Keys& keys) = 0;
  virtual void ShowPopUp(const Keys& keys) = 0;
  virtual void ShowBanner(const Keys& keys, Vec2 position, Vec2 size) = 0;
  virtual void OpenLink(const Keys& keys) = 0;
};

// An advert service's pop-up.
class PopUpModule {
 public:
  virtual ~PopUpModule() = default;
  virtual void registerInstall(std::string_view key) = 0;
  virtual void showPopup(std::string_view key) = 0;
};

struct HighScore {
  std::string board;  // The leaderboard's id, or its category.
  double score;
  std::optional<std::string> displayText;
};

class Leaderboards {
 public:
  virtual ~Leaderboards() = default;
  virtual void Start(std::string_view provider, const std::vector<std::string>& credentials) = 0;
  virtual void Show(std::optional<std::string_view> timeScope) = 0;
  virtual void Submit(const HighScore& score) = 0;
};

struct Services {
  AdvertLibrary& advertLibrary;
  AdvertClient& advertClient;
  Leaderboards& leaderboards;
  PopUpModule* popUp;  // Null where the module is not installed.
};

}  // namespace engine
