#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/device.h"

namespace engine {

struct Alert {
  friend bool operator==(const Alert&, const Alert&) = default;

  std::string title;
  std::string message;
  std::string button;
};

// This machine under a device's name. It notes alerts and vibrations, for its runner to act on.
class LocalDevice : public Device {
 public:
  explicit LocalDevice(DeviceInfo info) : info_(std::move(info)) {}

  DeviceInfo Info() const override { return info_; }
  void Vibrate() override { ++vibrations; }
  void ShowAlert(std::string_view title, std::string_view message,
                 std::string_view button) override;
  double ProcessorTime() const override;
  std::string TimeOfDay() const override;

  std::vector<Alert> alerts;
  int vibrations = 0;

 private:
  DeviceInfo info_;
};

}  // namespace engine
