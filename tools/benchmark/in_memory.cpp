// The game on a virtual clock, without sound, and drawn in memory by SDL's software renderer.
// Every figure is processor time. Read the column "Time": "CPU" includes the preparations.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/headless.h"
#include "engine/sdl/offscreen.h"
#include "game/campaign/courses.h"
#include "game/challenges.h"
#include "tools/benchmark/meters.h"
#include "tools/benchmark/player.h"

namespace bench {
namespace {

namespace campaign = game::campaign;

constexpr bool kDrawn = true;
constexpr bool kUndrawn = false;
constexpr int kRounds = 5;
constexpr double kMicrosecondsPerMs = 1000;

// A game that has just reached its main menu.
struct Rig {
  // The order matters: each member is built from those above it, and they go in reverse, so the
  // folder outlives the device and the game that use it.
  engine::TemporaryFolder documents;
  engine::EngineOptions options = OptionsFor(documents);
  engine::Headless device{options};
  engine::Fonts fonts{options.assets / "Fonts"};
  engine::Offscreen screen{device.GetEngine(), fonts, engine::ScreenOf(options)};
  Player player{device};
};

using Play = std::function<void(Player&, const Player::Observer&)>;

Play Flight(CourseKey course) {
  // The course is captured by value, since the returned function is called long after this one has
  // returned.
  return [course](Player& player, const auto& observer) { player.Fly(course, observer); };
}

std::string NameOf(CourseKey key) {
  return fmt::format("{}-{}-{}", key.world, key.level, key.part);
}

// Needs at least one time; none would give 0.0 / 0, which is not a number.
double Mean(std::span<const double> times) {
  return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

void SetTime(benchmark::State& state, double milliseconds) {
  // The library takes seconds, while the meters give milliseconds.
  state.SetIterationTime(milliseconds / 1000);
}

// Every round does the same work, so the least time of each step is the least disturbed.
std::vector<double> LeastTimes(const std::function<std::vector<double>()>& round) {
  // The minimum is taken step by step, not round by round: {4, 7} and then {5, 6} leave {4, 6}. So
  // each round must return as many times as the others, in the same order.
  std::vector<double> least = round();
  for (int again = 1; again < kRounds; ++again) {
    std::ranges::transform(least, round(), least.begin(), std::ranges::min);
  }
  return least;
}

std::vector<double> FrameTimes(const Play& play, bool drawn) {
  return LeastTimes([&] {
    // A new game for each round, since one that has already been played would not repeat the same
    // work.
    Rig rig;
    std::vector<double> times;
    LapTimer timer(ProcessorTime);
    play(rig.player, [&] {
      if (drawn) rig.screen.Draw();
      // A lap runs from one call of the observer to the next, so it holds the steering and the
      // game's frame, and the drawing if there is any.
      times.push_back(timer.Lap());
      return true;
    });
    // The first lap also holds the entry into the scene and the frames that `Player::Play` runs
    // before it first calls the observer.
    times.erase(times.begin());
    return times;
  });
}

void StartUp(benchmark::State& state) {
  for (auto _ : state) {
    // Started before the rig, because building it is what is measured: the player's constructor
    // returns only once the game has started. The lap is read before the rig is torn down.
    LapTimer timer(ProcessorTime);
    Rig rig;
    rig.screen.Draw();
    SetTime(state, timer.Lap());
  }
}

struct Destination {
  std::string name;
  std::string_view scene;
  CourseKey course;
};

std::vector<Destination> AllDestinations() {
  std::vector<Destination> all;
  // Menus and challenges leave `course` at its default; only the gameplay entries below need one.
  for (const char* menu : {"options", "levels", "pre-challenge", "endgame", "worlds", "mainmenu"}) {
    all.push_back({menu, menu});
  }
  for (const game::Challenge& challenge : game::kChallenges) {
    all.push_back({std::string(challenge.scene), challenge.scene});
  }
  for (const CourseKey key : campaign::AllCourses()) all.push_back({NameOf(key), "gameplay", key});
  return all;
}

// A switch lasts until its first frame is drawn. Each starts from a scene without pictures, so it
// finds none of its own already decoded.
std::vector<double> SwitchTimes(const std::vector<Destination>& destinations) {
  // One game makes all the switches of a round, in the order of the destinations, so every round
  // meets them with the same history.
  Rig rig;
  std::vector<double> times;
  for (const auto& [name, scene, course] : destinations) {
    // Must come before both entries, because `Enter` hands the chosen course to the game.
    rig.player.Choose(course);
    rig.player.Enter("pre-gameplay");
    rig.screen.Draw();
    // Started only after the scene in between has been drawn, so that its own switch is not
    // charged to the destination.
    LapTimer timer(ProcessorTime);
    rig.player.Enter(scene);
    rig.device.RunFrames(1);
    rig.screen.Draw();
    times.push_back(timer.Lap());
  }
  return times;
}

void SlowestSwitch(benchmark::State& state) {
  const std::vector<Destination> destinations = AllDestinations();
  for (auto _ : state) {
    const std::vector<double> times = LeastTimes([&] { return SwitchTimes(destinations); });
    const auto slowest = std::ranges::max_element(times);
    SetTime(state, *slowest);
    // The times are in the order of the destinations, so the place of the slowest is also the
    // place of its name.
    state.SetLabel("to " + destinations[slowest - times.begin()].name);
    state.counters["mean_ms"] = Mean(times);
  }
}

void Frame(benchmark::State& state, const Play& play, bool drawn) {
  for (auto _ : state) {
    const std::vector<double> times = FrameTimes(play, drawn);
    // The mean is taken over frames that are each already the least of five rounds, so `worst_ms`
    // is a frame that is slow every time, not one that was once disturbed.
    SetTime(state, Mean(times));
    state.counters["frames"] = static_cast<double>(times.size());
    state.counters["worst_ms"] = std::ranges::max(times);
  }
}

void LongestCourse(benchmark::State& state) {
  // The length is the distance flown: where the end run begins, less the head start. Of equally
  // long courses the first is taken.
  const CourseKey longest = std::ranges::max(campaign::AllCourses(), {}, [](CourseKey key) {
    return campaign::ContentOf(key).endGameMetters - key.HeadStart();
  });
  for (auto _ : state) {
    const std::vector<double> times = FrameTimes(Flight(longest), kUndrawn);
    // Rounded down: 1234 frames give fifths of 246. Comparing the first with the last shows
    // whether frames grow dearer as a course goes on. A play of fewer than five frames would leave
    // both empty.
    const std::size_t fifth = times.size() / 5;
    SetTime(state, Mean(times));
    state.SetLabel(NameOf(longest));
    state.counters["first_fifth_us"] = Mean(std::span(times).first(fifth)) * kMicrosecondsPerMs;
    state.counters["last_fifth_us"] = Mean(std::span(times).last(fifth)) * kMicrosecondsPerMs;
  }
}

void TimesItself(benchmark::internal::Benchmark* benchmark) {
  // One iteration is enough, as `LeastTimes` does the repeating. Manual time makes the library
  // report what `SetTime` gave it, and not the whole loop with its preparations.
  benchmark->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK(StartUp)->Apply(TimesItself);
BENCHMARK(SlowestSwitch)->Apply(TimesItself);
// A pointer to a member function fits `Play` too: `std::function` calls it on its first argument,
// the player.
BENCHMARK_CAPTURE(Frame, skull_9, &Player::FightSkull, kUndrawn)->Apply(TimesItself);
BENCHMARK_CAPTURE(Frame, course_2_9_2, Flight({2, 9, 2}), kUndrawn)->Apply(TimesItself);
BENCHMARK_CAPTURE(Frame, course_3_9_2, Flight({3, 9, 2}), kUndrawn)->Apply(TimesItself);
// The same plays as the three above, so the difference between a pair is what drawing adds.
BENCHMARK_CAPTURE(Frame, skull_9_drawn, &Player::FightSkull, kDrawn)->Apply(TimesItself);
BENCHMARK_CAPTURE(Frame, course_2_9_2_drawn, Flight({2, 9, 2}), kDrawn)->Apply(TimesItself);
BENCHMARK_CAPTURE(Frame, course_3_9_2_drawn, Flight({3, 9, 2}), kDrawn)->Apply(TimesItself);
BENCHMARK(LongestCourse)->Apply(TimesItself);

}  // namespace
}  // namespace bench
