// Plays the real game in its window, in real time. Prints what that costs, the milliseconds from
// the start of `main` to the main menu's first frame, and the longest wait between two frames.

#include <algorithm>
#include <iostream>

#include "engine/window.h"
#include "game/config.h"
#include "tools/benchmark/meters.h"
#include "tools/benchmark/player.h"

namespace bench {
namespace {

constexpr int kMenuFrames = 450;
// Long enough for every tile of a backdrop to pass.
constexpr int kCourseFrames = 1500;

void Measure(const std::optional<CourseKey>& course) {
  LapTimer wall(WallTime);
  const engine::TemporaryFolder documents;
  engine::Window window(OptionsFor(documents), {.title = game::kGameName});
  Player player(window);
  window.RunFrames(1);
  const double startUp = wall.Lap();

  std::optional<CostMeter> meter;
  double longestWait = 0;
  int framesLeft = course ? kCourseFrames : kMenuFrames;
  const auto observe = [&] {
    const double wait = wall.Lap();
    if (meter) longestWait = std::max(longestWait, wait);
    if (!meter) meter.emplace();
    return framesLeft-- > 0;
  };
  course ? player.Fly(*course, observe) : player.WaitInMenu(observe);
  meter.value().Print();
  fmt::print("{} {}\n", startUp, longestWait);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) try {
  const std::string what = argc == 2 ? argv[1] : "";
  bench::CourseKey key;
  const bool isCourse =
      std::sscanf(what.c_str(), "%d-%d-%d", &key.world, &key.level, &key.part) == 3;
  if (!isCourse && what != "menu") throw std::runtime_error("give 'menu' or a course like 2-9-2");
  bench::Measure(isCourse ? std::optional(key) : std::nullopt);
} catch (const std::exception& error) {
  std::cerr << "orvinal-benchmark-window: " << error.what() << '\n';
  return 1;
}
