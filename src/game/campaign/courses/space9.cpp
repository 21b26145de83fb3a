#include "game/campaign/courses/levels.h"

namespace game::campaign {
namespace {

// A comet storm: each rock flies head first, with a tail of smaller ones.
void Part1(Layout& lay) {
  // Two small comets, and a great one across the middle.
  lay.Line({950, 125}, {1090, 50}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Line({1400, 195}, {1540, 270}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Line({2450, 140}, {2690, 45}, {kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Coin({2450, 255});

  // The first button hides in a comet's wake.
  lay.Line({3650, 190}, {3740, 255}, {kAsteroid2, kAsteroid3});
  lay.SpaceBomb({4080, 245}, 4700);

  // Two comets abreast, then a black hole where their gap leads.
  lay.Coin({5500, 160});
  lay.Line({6150, 75}, {6300, 30}, {kAsteroid2, kAsteroid2, kAsteroid3});
  lay.Line({6150, 245}, {6300, 290}, {kAsteroid2, kAsteroid2, kAsteroid3});
  lay.Floating(kBlackHole, {6650, 160});
  lay.Coin({6650, 55});

  // Through the satellites that watch the storm.
  lay.Gate({7800, 125}, 100, kSatellite, kSatellite);
  lay.Gate({8160, 195}, 100, kSatellite, kSatellite);
  lay.Coin({8160, 195});

  // Three comets in quick turn, and the second button right behind the last.
  lay.Coin({9300, 120});
  lay.Shield({10100, 70});
  lay.Line({10600, 185}, {10840, 285}, {kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Line({11060, 140}, {11200, 55}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Coin({11100, 250});
  lay.Line({11450, 185}, {11690, 285}, {kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid3});
  lay.SpaceBomb({11950, 55}, 12500);

  // The eye of the storm: three black holes in a wedge.
  lay.CoinTrail({13400, 230}, {14200, 160}, 2);
  lay.Gate({14700, 160}, 110, kBlackHole, kBlackHole);
  lay.Floating(kBlackHole, {15050, 150});
  lay.Coin({15050, 260});

  // A comet has struck a satellite, and the pieces hang low and high.
  lay.Floating(kSatellite, {16200, 180});
  lay.Line({16330, 220}, {16410, 280}, {kAsteroid2, kAsteroid3});
  lay.Floating(kSatellite, {16700, 135});
  lay.Line({16830, 100}, {16980, 35}, {kAsteroid2, kAsteroid2, kAsteroid3});

  // The last button lies between two black holes.
  lay.Coin({17900, 200});
  lay.Gate({18700, 120}, 100, kBlackHole, kBlackHole);
  lay.SpaceBomb({18700, 120}, 19300);

  // A lull, with one straggler.
  lay.Coin({20400, 150});
  lay.Line({21500, 150}, {21640, 80}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Coin({22400, 110});

  // The height of the storm, with a black hole in the last comet's wake.
  lay.Shield({23200, 240});
  lay.Line({23700, 135}, {23940, 35}, {kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Line({24130, 175}, {24270, 270}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Line({24520, 145}, {24660, 50}, {kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Line({24920, 185}, {25160, 285}, {kAsteroid1, kAsteroid2, kAsteroid3, kAsteroid3});
  lay.Floating(kBlackHole, {25450, 95});
  lay.Coin({25450, 220});
  lay.Coin({26500, 150});
  lay.EndAt(kMemoryFuses, 27945.5);
}

// The great belt, crossed from its outskirts to its core with a single shield.
void Part2(Layout& lay) {
  // The outskirts: under one drift, over the next and under a boulder.
  lay.Line({900, 45}, {1060, 115}, {kAsteroid3, kAsteroid2, kAsteroid3});
  lay.Line({1400, 280}, {1560, 205}, {kAsteroid3, kAsteroid2, kAsteroid3});
  lay.Floating(kAsteroid1, {1920, 85});
  lay.Coin({1920, 215});

  // A funnel draws the ship to the middle.
  lay.Line({2650, 25}, {3250, 75}, {kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Line({2720, 295}, {3250, 250}, {kAsteroid3, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Coin({3250, 162});

  // Three teeth reach past the middle.
  lay.Line({4100, 32}, {4170, 150}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Line({4480, 288}, {4550, 170}, {kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Coin({4550, 70});
  lay.Line({4860, 32}, {4930, 150}, {kAsteroid2, kAsteroid3, kAsteroid2});

  // Round three black holes, each with two moons.
  lay.Line({5890, 280}, {6050, 150}, {kAsteroid3, kBlackHole, kAsteroid3});
  lay.Line({6370, 40}, {6530, 170}, {kAsteroid3, kBlackHole, kAsteroid3});
  lay.Coin({6490, 260});
  lay.Line({6820, 280}, {6980, 150}, {kAsteroid3, kBlackHole, kAsteroid3});

  // A river of rocks runs down and back up.
  lay.Coin({7900, 115});
  lay.Channel({8600, 115}, {9160, 205}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});
  lay.Coin({9350, 205});
  lay.Channel({9540, 205}, {10100, 115}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});

  // Two pairs of satellites, low and high, with a boulder in the way round each.
  lay.Gate({11500, 220}, 100, kSatellite, kSatellite);
  lay.Floating(kAsteroid1, {11530, 50});
  lay.Gate({11930, 100}, 100, kSatellite, kSatellite);
  lay.Floating(kAsteroid1, {11960, 270});
  lay.Coin({11930, 100});

  // Two islands split the way, and a gate joins it between them.
  lay.Line({12900, 160}, {13160, 160}, {kAsteroid3, kAsteroid2, kAsteroid1, kAsteroid3});
  lay.Gate({13530, 160}, 170, kAsteroid2, kAsteroid2);
  lay.Line({13900, 160}, {14240, 160},
           {kAsteroid3, kAsteroid2, kAsteroid1, kAsteroid2, kAsteroid3});
  lay.Coin({14070, 260});
  lay.Gate({14600, 160}, 170, kAsteroid2, kAsteroid2);

  // Three gates of black holes.
  lay.Gate({15700, 190}, 105, kBlackHole, kBlackHole);
  lay.Gate({16080, 120}, 100, kBlackHole, kBlackHole);
  lay.Gate({16460, 200}, 95, kBlackHole, kBlackHole);
  lay.Coin({16460, 200});

  // Three showers sweep the ship down, up and down again.
  lay.Line({17600, 30}, {17930, 170}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Line({18130, 290}, {18460, 150}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Line({18660, 30}, {18990, 170}, {kAsteroid3, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Coin({18990, 265});

  // A straight and narrow way, high up.
  lay.Channel({20060, 115}, {20410, 115}, 112,
              {kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2});
  lay.Floating(kAsteroid1, {20270, 272});

  // The calm before the core.
  lay.CoinTrail({21400, 130}, {22300, 210}, 2);
  lay.Shield({23000, 215});

  // The core: a climbing channel, two teeth, and a dive between the last black holes.
  lay.Channel({23500, 215}, {24200, 120}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid3,
               kAsteroid2});
  lay.Line({24500, 30}, {24600, 140}, {kAsteroid3, kAsteroid2, kAsteroid1});
  lay.Line({24860, 290}, {24960, 180}, {kAsteroid3, kAsteroid2, kAsteroid1});
  lay.Channel({25300, 110}, {25900, 200}, 130,
              {kAsteroid2, kAsteroid3, kAsteroid3, kAsteroid2, kAsteroid2, kAsteroid3, kAsteroid2});
  lay.Gate({26250, 165}, 100, kBlackHole, kBlackHole);
  lay.Coin({26250, 165});

  // The belt thins out.
  lay.Floating(kAsteroid2, {26700, 60});
  lay.Floating(kAsteroid3, {26950, 230});
  lay.EndAt(kNinjaStatic, 27895.5);
}

// Two black holes for eyes, over a nose and three teeth.
void Skull(Layout& lay, Point brow) {
  lay.Line(brow + Point{-55, 0}, brow + Point{55, 0}, {kBlackHole, kBlackHole});
  lay.Floating(kAsteroid3, brow + Point{0, 65});
  lay.Line(brow + Point{-50, 120}, brow + Point{50, 120}, {kAsteroid3, kAsteroid3, kAsteroid3});
}

// The Skull's own field of black holes.
void Part3(Layout& lay) {
  // Two boulders mark the border, and a skull hangs behind them.
  lay.Gate({1100, 160}, 125, kAsteroid1, kAsteroid1);
  lay.CoinTrail({1700, 200}, {2200, 262}, 2);
  Skull(lay, {2200, 55});

  // A slalom that tightens.
  lay.Line({3300, 205}, {3680, 115}, {kBlackHole, kBlackHole});
  lay.Line({4040, 205}, {4360, 115}, {kBlackHole, kBlackHole});
  lay.Floating(kBlackHole, {4660, 205});
  lay.Coin({4660, 90});

  // The ships that came before: satellites strewn down one slope and up the next.
  lay.Line({5700, 45}, {5980, 165}, {kSatellite, kAsteroid2, kSatellite});
  lay.Line({6280, 280}, {6560, 160}, {kSatellite, kAsteroid2, kSatellite});
  lay.Coin({6560, 60});

  // Down a stair of black holes to the button, and up again over a boulder.
  lay.Line({7600, 50}, {7900, 150}, {kBlackHole, kBlackHole, kBlackHole});
  lay.SpaceBomb({7900, 262}, 8800);
  lay.Floating(kAsteroid1, {8280, 235});

  // A shield for three gates: low, high and low.
  lay.Coin({9700, 110});
  lay.Shield({10600, 200});
  lay.Gate({11200, 205}, 105, kBlackHole, kBlackHole);
  lay.Gate({11550, 115}, 100, kBlackHole, kBlackHole);
  lay.Coin({11550, 115});
  lay.Gate({11900, 205}, 95, kBlackHole, kBlackHole);

  // Boulders drift into a black hole from above, then from below.
  lay.Line({13100, 50}, {13340, 140}, {kAsteroid2, kAsteroid1, kBlackHole});
  lay.Coin({13340, 255});
  lay.Line({13600, 275}, {13840, 180}, {kAsteroid2, kAsteroid1, kBlackHole});

  // A long bar across the middle, and a gate straight after it.
  lay.Line({15100, 160}, {15520, 160}, {kSatellite, kBlackHole, kAsteroid1, kSatellite});
  lay.Coin({15310, 55});
  lay.Gate({15900, 160}, 100, kSatellite, kSatellite);

  // The second button is at the top, between two dives.
  lay.Coin({17000, 230});
  lay.Floating(kBlackHole, {17700, 100});
  lay.Line({18050, 190}, {18130, 275}, {kAsteroid1, kAsteroid2});
  lay.SpaceBomb({18080, 60}, 19000);
  lay.Floating(kBlackHole, {18450, 90});

  // Under a satellite and over a boulder, then under a pair of black holes.
  lay.Line({20100, 120}, {20420, 200}, {kSatellite, kAsteroid1});
  lay.Line({21500, 150}, {21600, 60}, {kBlackHole, kBlackHole});
  lay.Coin({21500, 260});

  // The throat: black holes on both sides, then a gate of boulders and a climb over the skull.
  lay.Shield({23000, 200});
  lay.Channel({23500, 200}, {24100, 120}, 110,
              {kBlackHole, kBlackHole, kBlackHole, kBlackHole, kBlackHole});
  lay.Floating(kBlackHole, {24450, 115});
  lay.Coin({24450, 235});
  lay.Gate({24850, 200}, 115, kAsteroid1, kAsteroid1);
  Skull(lay, {25350, 170});
  lay.Coin({25350, 55});
  lay.Coin({26300, 160});
  lay.EndAt(kBigHead, 27781.5);
}

}  // namespace

const Level kSpace9{Part1, Part2, Part3};

}  // namespace game::campaign
