#pragma once

#include <functional>
#include <string_view>

#include "nerth/common/core.h"

// The steps of loading and start-up that all earlier revisions take alike.
namespace nerth::earlier {

inline constexpr char kLabel[] = "NerthAPI";
inline constexpr int kUnitsPerScene = 5;
inline constexpr double kAccelerometerRate = 60;

// The banner line, and the log line of a loaded module with `ending` behind it.
void AnnounceModule(Core& core, std::string_view ending);
void StartPhysics(engine::Physics& physics);

// On a desktop the configuration says which device it is.
void CompleteConfiguration(Core& core);

// `popUpType` is the entry type that selects the outside service's pop-up module.
void SetUpAdverts(Core& core, std::string_view popUpType,
                  const std::function<void(const AdEntry&)>& showBanner);

}  // namespace nerth::earlier
