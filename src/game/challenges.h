#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kLevelCount = 9;

// A level's row in a table. The developer panel can enter any level, so the nearest row serves.
constexpr std::size_t LevelIndex(int level) { return std::clamp(level, 1, kLevelCount) - 1; }

struct Challenge {
  int world;
  std::string_view stem;  // Ends the names of its menu button and of that button's pictures.
  std::string_view scene;
  std::string_view title;
  bool isBoss;
};

inline constexpr std::array<Challenge, 7> kChallenges{{
    {1, "Dog", "chefaoDog", "BOSS: THE DOG", true},
    {2, "Head", "chefaoHead", "BOSS: THE SKULL", true},
    {3, "Ninja", "chefaoNinja", "BOSS: THE NINJA", true},
    {4, "Codebreaker", "codebreaker", "Codebreaker", false},
    {5, "Elements", "elementos", "Elements", false},
    {6, "Fuses", "fuziveis", "Memory Fuses", false},
    {7, "Points", "pontos", "Connect the Dots", false},
}};

// Null for a scene that is no challenge.
constexpr const Challenge* FindChallenge(std::string_view scene) {
  for (const Challenge& challenge : kChallenges) {
    if (challenge.scene == scene) return &challenge;
  }
  return nullptr;
}

// The lock states of these buttons are the player's progress.
inline std::string LevelButtonId(int level, int world) {
  return fmt::format("level{}world{}", level, world);
}

}  // namespace game
