#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "nerth/common/core.h"

// The steps by which start-up completes a configuration, each with its log lines.
namespace nerth {

void FillIn(Core& core, std::optional<std::string>& value, std::string_view fallback,
            std::string_view missing, std::string_view noun);
void FillInNameAndVersion(Core& core);
void LogStartingUp(Core& core);
// Once the device is known: its screen, the orientation and the splash.
void WorkOutScreens(Core& core, ScreenPreset preset);

bool IsDesktop(const engine::DeviceInfo& info);
bool IsSimulator(const engine::DeviceInfo& info);
// "iPad" or "iPhone".
std::string IosDevice(const engine::DeviceInfo& info);

}  // namespace nerth
