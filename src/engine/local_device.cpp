/*
 * Keeps alerts in a list instead of showing them, and answers questions of time from the C
 * library's clocks.
 */
#include "engine/local_device.h"

#include <ctime>

#include <fmt/chrono.h>

namespace engine {

void LocalDevice::ShowAlert(std::string_view title, std::string_view message,
                            std::string_view button) {
  alerts.push_back({std::string(title), std::string(message), std::string(button)});
}

double LocalDevice::ProcessorTime() const {
  // Processor time in milliseconds. Converting first keeps the multiplication out of integer
  // overflow.
  return static_cast<double>(std::clock()) * 1000 / CLOCKS_PER_SEC;
}

std::string LocalDevice::TimeOfDay() const {
  return fmt::format("{:%X}", fmt::localtime(std::time(nullptr)));
}

}  // namespace engine
