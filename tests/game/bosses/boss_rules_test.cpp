/*
 * Checks the timing of the bosses' action scheduler and sweeping gun apart from any fight. The
 * scheduler's callbacks write into a diary string, one letter a frame, and the gun is stepped by
 * hand, so whole sequences can be compared at once.
 */
#include <gmock/gmock.h>

#include <span>

#include "game/bosses/action_scheduler.h"
#include "game/bosses/weapons.h"
#include "play.h"

namespace game {
namespace {

// Writes a letter for each frame: (b)egins, (s)teps, (c)loses, or a dot at rest.
class Diary : public ActionScheduler::Performer {
 public:
  std::string Run(int frames, bool interrupted) {
    for (int frame = 0; frame < frames; ++frame) {
      // The dot goes in before the step so that a callback can overwrite it. It stays if the
      // scheduler rests.
      days_ += '.';
      scheduler_.Step(*this, play_.nerth.Random, interrupted);
    }
    return std::exchange(days_, {});
  }

 private:
  // An action's first step falls in the frame where it begins, so step must keep the 'b' that
  // begin wrote.
  std::vector<BossAction> Actions() override {
    return {{.weight = 0, .begin = [] { ADD_FAILURE() << "an action without weight ran"; }},
            {.weight = 1,
             .frames = {3, 3},
             .begin = [this] { days_.back() = 'b'; },
             .step = [this] { days_.back() = days_.back() == 'b' ? 'b' : 's'; }}};
  }
  void CloseAction() override { days_.back() = 'c'; }

  Play play_;
  ActionScheduler scheduler_;
  std::string days_;
};

TEST(ActionScheduler, RestsActsAndCloses) {
  const std::string rest(15, '.');
  Diary diary;
  EXPECT_EQ(diary.Run(45, false), rest + rest + rest);
  // Three frames of action, one to close and 15 of rest make 19, and two rounds make 38.
  EXPECT_EQ(diary.Run(38, false), "bssc" + rest + "bssc" + rest);
  // An interruption closes the action in the frame where it was due, so a round takes 16 frames.
  EXPECT_EQ(diary.Run(32, true), "c" + rest + "c" + rest);
}

TEST(SweepingGun, SwingsBetweenItsEndsIn68Frames) {
  SweepingGun gun;
  std::vector<double> aims{0};
  for (int frame = 0; frame < 68 + 1; ++frame) {
    aims.push_back(nerth::WrapAngle(gun.Sweep(aims.back())));
  }
  // The gun turns 2 degrees a frame and spends one extra frame at each end, 46 and 340: 23 + 1 +
  // 33 + 1 + 10 = 68.
  EXPECT_THAT(std::span(aims).subspan(22, 4), testing::ElementsAre(44, 46, 46, 44));
  EXPECT_THAT(std::span(aims).subspan(56, 4), testing::ElementsAre(342, 340, 340, 342));
  EXPECT_THAT(std::span(aims).subspan(68), testing::ElementsAre(0, 2));
}

TEST(SweepingGun, FiresAtOnceAndThenByItsSpeed) {
  // The gap between shots is 11 less the speed: 8 frames at 3, 3 at 8 and 1 at 10.
  for (const auto& [speed, expected] :
       {std::pair{3, "x.......x."}, {8, "x..x..x..x"}, {10, "xxxxxxxxxx"}}) {
    SweepingGun gun;
    std::string shots;
    while (shots.size() < 10) shots += gun.Trigger(speed) ? 'x' : '.';
    EXPECT_EQ(shots, expected);
  }
}

}  // namespace
}  // namespace game
