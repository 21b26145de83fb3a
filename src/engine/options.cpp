/*
 * Turns the chosen device into the names a program sees and the screen area around its content,
 * both from one row of kProfiles.
 */
#include "engine/options.h"

#include <array>

namespace engine {
namespace {

struct Profile {
  const char* platformName;
  const char* model;
  Vec2 screenToContent;  // Held upright.
};

// In the order of DeviceProfile.
constexpr std::array<Profile, 4> kProfiles{{
    {"Android", "Android", {1, 1.2}},
    {"Android", "Kindle Fire", {1, 1.2}},
    {"iPhone OS", "iPhone", {1, 1}},
    {"iPhone OS", "iPad", {1.115, 1}},
}};

const Profile& ProfileOf(const EngineOptions& options) {
  return kProfiles[static_cast<std::size_t>(options.device)];
}

}  // namespace

DeviceInfo InfoOf(const EngineOptions& options) {
  const Profile& profile = ProfileOf(options);
  // A simulator reports its host's platform but keeps the model of the device.
  if (options.simulator) return {"simulator", "Mac OS X", profile.model};
  return {"device", profile.platformName, profile.model};
}

Box ScreenOf(const EngineOptions& options) {
  const Vec2 content(options.content.width, options.content.height);
  const Vec2 screen = content * ProfileOf(options).screenToContent;
  // The ratios are for an upright device, so the axes swap only after scaling: 320 by 480 on
  // Android becomes 320 by 576, then 576 by 320 centred on (240, 160).
  if (options.landscape) return {Vec2(content.y, content.x) / 2, {screen.y, screen.x}};
  return {content / 2, screen};
}

}  // namespace engine
