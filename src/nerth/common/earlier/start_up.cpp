/*
 * Announces the library, starts physics, completes the configuration and deals out advert entries
 * by type. The configuration steps depend on their order: the device is settled before the screens
 * are worked out, because the screen preset is chosen from it.
 */
#include "nerth/common/earlier/start_up.h"

#include "nerth/common/banner_adverts.h"
#include "nerth/common/environment.h"
#include "nerth/common/gravity_group.h"

namespace nerth::earlier {
namespace {

ScreenPreset PresetOf(std::string_view device) {
  if (device == "iPad") return ScreenPreset::kIPad;
  // A name other than "iPad" or "Android" gets the iPhone preset.
  return device == "Android" ? ScreenPreset::kAndroid : ScreenPreset::kIPhone;
}

void ShowPopUp(Core& core, const AdEntry& entry) {
  // Returning ahead of the lookup means that a simulator does not log a missing module.
  if (core.config.simulator) return;
  engine::PopUpModule* module = core.engine.services.popUp;
  if (!module) return core.log("Advertisement module '{}' not found..", entry.type);
  module->registerInstall(entry.key);
  module->showPopup(entry.key);
}

}  // namespace

void AnnounceModule(Core& core, std::string_view ending) {
  core.engine.console.Print(fmt::format("-- {}, the scene framework --", kLabel));
  core.log("Library '{}' loaded successfull!{}", kLabel, ending);
}

void StartPhysics(engine::Physics& physics) {
  physics.Start();
  physics.SetGravity(kDefaultGravity);
}

void CompleteConfiguration(Core& core) {
  FillInNameAndVersion(core);
  LogStartingUp(core);

  GameConfiguration& config = core.config;
  const engine::DeviceInfo info = core.engine.device.Info();
  config.simulator = IsSimulator(info);
  // On these two platforms the detected device replaces the configured one; elsewhere the
  // configured value is kept.
  if (info.platformName == "Android") config.device = "Android";
  if (info.platformName == "iPhone OS") config.device = IosDevice(info);
  FillIn(core, config.device, "iPhone", "device", "device");
  // The device is dereferenced here, so it must have a value by now.
  WorkOutScreens(core, PresetOf(*config.device));
}

void SetUpAdverts(Core& core, std::string_view popUpType,
                  const std::function<void(const AdEntry&)>& showBanner) {
  SetUpAdEntries(core, popUpType, [&](const AdEntry& entry) {
    // The tests are independent of each other, and an entry that matches none of them has no
    // effect here.
    if (entry.type == "inneractive") showBanner(entry);
    if (entry.type == popUpType) ShowPopUp(core, entry);
    if (entry.type == "inmob") core.log("Advertisement 'inmob' not supported yet..");
  });
}

}  // namespace nerth::earlier
