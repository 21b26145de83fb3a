#pragma once

#include <array>

#include "game/challenges.h"

// What each level makes of each boss. A "chance" is an action's weight in the boss's choice.

namespace game {

struct DogLevel {
  int bossHealth;
  int fireChance;
  int attackChance;
  int bombChance;
  int fireSpeed;
};

inline constexpr std::array<DogLevel, kLevelCount> kDogLevels{{
    {100, 1, 1, 1, 3},
    {110, 2, 1, 2, 3},
    {120, 3, 1, 3, 3},
    {130, 3, 2, 3, 5},
    {140, 4, 3, 4, 5},
    {150, 4, 3, 4, 7},
    {160, 5, 3, 4, 8},
    {170, 5, 3, 4, 9},
    {180, 5, 3, 4, 10},
}};

struct HeadLevel {
  int bossHealth;
  int attackChance;
  int idleChance;
  int summonChance;
  int summonCount;  // Obstacles a second.
};

inline constexpr std::array<HeadLevel, kLevelCount> kHeadLevels{{
    {100, 2, 3, 2, 2},
    {110, 2, 2, 2, 3},
    {120, 2, 1, 2, 4},
    {130, 3, 0, 2, 5},
    {140, 3, 0, 3, 7},
    {150, 3, 0, 4, 10},
    {160, 3, 0, 4, 10},
    {170, 3, 0, 4, 10},
    {180, 3, 0, 4, 15},
}};

struct NinjaLevel {
  int bossHealth;
  int fireSpeed;
  int fireChance;
  int bombChance;
  int attackChance;  // Of the jump.
  int idleChance;
  int summonChance;
  int summonNextChance;  // In percent: one more enemy ship follows.
};

inline constexpr std::array<NinjaLevel, kLevelCount> kNinjaLevels{{
    {100, 3, 2, 2, 2, 3, 2, 10},
    {110, 3, 2, 2, 2, 2, 3, 20},
    {120, 3, 2, 2, 3, 1, 4, 30},
    {130, 3, 2, 2, 3, 0, 5, 40},
    {140, 4, 3, 2, 3, 0, 5, 50},
    {150, 5, 4, 2, 3, 0, 5, 75},
    {160, 6, 4, 2, 3, 0, 5, 80},
    {170, 7, 4, 2, 3, 0, 5, 85},
    {180, 7, 4, 2, 3, 0, 5, 90},
}};

template <typename Row>
constexpr Row LevelRow(const std::array<Row, kLevelCount>& table, int level) {
  return table[LevelIndex(level)];
}

}  // namespace game
