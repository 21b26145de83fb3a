#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// A shield to try on the first real dangers, then a long straight for the turbo.
void Course(Layout& lay) {
  lay.Slalom(900, 450, kLow, {kTutSmall, kTutFino});
  lay.Coin({1350, 230});

  lay.Say(3, "Use the SHIELD to protect your ship", {2100, 155});
  lay.Shield({2100, 215});
  lay.Slalom(2750, 480, kHigh, {kObstacleUp, kTutBig, kEnergy});
  lay.Coin({3230, 80});

  lay.Say(1, "Beware of the BLACKHOLE, it has its own gravity", {4500, 155});
  lay.Floating(kBlackHole, {4900, 215});

  lay.Say(2, "To speed up your ship, TAP the screen", {5500, 155});
  lay.CoinTrail({6000, 160}, {6500, 160}, 2);
  lay.Say(4, "This level ends with a CONNECT THE DOTS challenge", {7600, 150});
  lay.EndAt(kMachine, 8115.5);
}

}  // namespace

const Level kBase2{Course};

}  // namespace game::campaign
