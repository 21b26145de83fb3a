#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// The controls, two obstacles and the first coins, each with its lesson.
void Course(Layout& lay) {
  lay.Say(1, "Tilt to move up and down", {520, 155});
  lay.Floating(kIPhoneTutorial, {520, 228});

  lay.Say(2, "Caution with the objects ahead", {1350, 150});
  lay.OnFloor(kTutSmall, 1900);
  lay.FromCeiling(kTutFino, 2450);

  lay.Coin({3050, 220});
  lay.Say(3, "Get coins to shop for items", {3350, 155});
  lay.CoinTrail({3350, 230}, {3700, 110}, 2);

  lay.Say(4, "Every level ending, you'll face a challenge", {4500, 150});
  lay.Say(5, "This image here, represents a Memory challenge", {5800, 150});
  lay.EndAt(kMemoryFuses, 6250);
}

}  // namespace

const Level kBase1{Course};

}  // namespace game::campaign
