#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/device.h"
#include "engine/placement.h"

namespace engine {

// The content area of a device held upright, and the frame rate.
struct ContentSettings {
  int width;
  int height;
  std::string_view scale;
  int fps;
};

struct EngineOptions {
  ContentSettings content{320, 480, "letterBox", 30};
  bool landscape = true;
  DeviceProfile device = DeviceProfile::kAndroid;
  bool simulator = false;
  std::filesystem::path assets;
  std::filesystem::path documents;
  // True when `documents` is a stand-in that goes with the run.
  bool standInDocuments = false;
  std::uint64_t seed = 1;
};

DeviceInfo InfoOf(const EngineOptions& options);

// The device's screen in content coordinates. It is centred on the content, and may be larger.
Box ScreenOf(const EngineOptions& options);

}  // namespace engine
