#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

// The things that courses are made of.

namespace game::campaign {

using Point = engine::Vec2;
using Size = engine::Vec2;

// What holds a thing up. One that needs nothing may still touch the floor or the ceiling.
enum class Support { kNone, kFloor, kRails, kCeiling, kFloorOrCeiling };

// Stands in place of a number of copies: the kind is a prefab, spawned as the course reaches it.
inline constexpr int kSpawned = 0;

struct Kind {
  bool operator==(const Kind& other) const { return id == other.id; }
  Size PictureSize() const;
  // Copy 1 is "wall", copy 2 "wall copy" and so on.
  std::string CopyId(int copy) const;

  std::string_view id;
  std::string_view image;
  int copies = 1;
  Size body;  // Its share of the picture. Zero for scenery.
  Support support = Support::kNone;
};

using enum Support;

// Every world.
inline constexpr Kind kCoin{"coin", "coin1", kSpawned, {1, 1}};
inline constexpr Kind kBlackHole{"blackHole", "buraco", kSpawned, {1, 1}};
inline constexpr Kind kItemShield{"itemShield", "itemShield", 5, {0.75, 0.75}};
inline constexpr Kind kItemBomba{"itemBomba", "bombaItem", 7};
inline constexpr Kind kBotBomba{"botBomba", "botaobombaOn", 7, {1, 1}, kFloor};

// The base.
inline constexpr Kind kTutFino{"tutFino", "obstaculoFino", kSpawned, {1, 1}, kFloorOrCeiling};
inline constexpr Kind kTutBig{"tutBig", "obstaculoGrande", kSpawned, {1, 1}, kFloorOrCeiling};
inline constexpr Kind kTutSmall{"tutSmall", "obstaculoPequeno", kSpawned, {1, 1}, kFloorOrCeiling};
inline constexpr Kind kBoxBig{"boxBig", "obsBase", kSpawned, {0.9, 0.9}, kFloor};
inline constexpr Kind kBoxSmall{"boxSmall", "obsPeq", kSpawned, {0.9, 0.9}, kFloor};
inline constexpr Kind kObstacleUp{"obstacleUp", "obsBaseTeto", kSpawned, {0.9, 0.9}, kCeiling};
inline constexpr Kind kEnergy{"energy", "energy1", kSpawned, {0.75, 0.85}};
inline constexpr Kind kWall{"wall", "parede", 5, {1, 1}};
inline constexpr Kind kWallDoor{"wallDoor", "paredePorta", 5, {1, 1}};
inline constexpr Kind kDoor{"door", "doorStatic", 1, {}, kFloor};
inline constexpr Kind kIPhoneTutorial{"iPhoneTutorial", "iPhone1"};

// The metro.
inline constexpr Kind kBench{"bench", "bancoMetro", kSpawned, {1, 1}, kFloor};
inline constexpr Kind kSodaMachine{"sodaMachine", "sodaMetro", kSpawned, {1, 1}, kFloor};
inline constexpr Kind kSnackMachine{"snackMachine", "snackMetro", kSpawned, {1, 1}, kFloor};
inline constexpr Kind kTopSign{"topSign", "signMetro", kSpawned, {1, 1}, kCeiling};
inline constexpr Kind kTrain{"train", "metroTrain", 12, {1, 1}, kRails};
inline constexpr Kind kWreckedTrain{"wreckedTrain", "metroTrainBad", 12, {1, 1}, kRails};
inline constexpr Kind kWallMetro{"wallMetro", "paredeMetro", 7, {1, 1}};
inline constexpr Kind kPoste{"poste", "posteMetro"};

// Space.
inline constexpr Kind kAsteroid1{"asteroid1", "asteroid1", kSpawned, {0.9, 0.9}};
inline constexpr Kind kAsteroid2{"asteroid2", "asteroid2", kSpawned, {0.9, 0.9}};
inline constexpr Kind kAsteroid3{"asteroid3", "asteroid3", kSpawned, {0.9, 0.9}};
inline constexpr Kind kSatellite{"satellite", "satelite", kSpawned, {0.9, 0.9}};
inline constexpr Kind kSpaceButton{"spaceButton", "botaobomba2On", 7, {1, 1}};
inline constexpr Kind kGiantRock{"giantRock", "spaceWall", 7, {1, 1}};
inline constexpr Kind kEstacao1{"estacao1", "estacao1"};
inline constexpr Kind kEstacao2{"estacao2", "estacao2"};
inline constexpr Kind kPlaca{"placa", "placa"};

// What a course ends at.
inline constexpr Kind kMachine{"machine", "machine", 1, {}, kFloor};
inline constexpr Kind kMemoryFuses{"memoryFuses", "fusesReal", 1, {}, kFloor};
inline constexpr Kind kCodeBreaker{"codeBreaker", "codeReal", 1, {}, kFloor};
inline constexpr Kind kDogStatic{"dogStatic", "dogIdle", 1, {}, kFloor};
inline constexpr Kind kNinjaStatic{"ninjaStatic", "ninjaIdle1", 1, {}, kFloor};
inline constexpr Kind kBigHead{"bigHead", "headAttack1", 1, {}, kFloor};

}  // namespace game::campaign
