#pragma once

#include <array>

#include "game/pause_panel.h"
#include "game/scene.h"

// Everything that any course shows. It is made once, and a course places what it needs.

namespace game::campaign {

inline constexpr char kShip[] = "ship";
inline constexpr char kShield[] = "shield";
inline constexpr char kShieldSeconds[] = "shieldCount";
inline constexpr char kShieldButton[] = "buttonItemShield";
inline constexpr char kTurboBar[] = "shipManaBar";
inline constexpr char kAlien[] = "alien";
inline constexpr char kMetroEntrance[] = "enterMetro";

struct ItemAt {
  const char* id;
  Point position;
};

inline constexpr std::array<ItemAt, 2> kLifeIcons{
    {{"lifeIcon1", {250, 10}}, {"lifeIcon2", {280, 10}}}};
// They frame the lane on a screen that is taller than it, and lie just off any other.
inline constexpr std::array<ItemAt, 2> kLaneRails{
    {{"laneRailTop", {240, -10}}, {"laneRailBottom", {240, 330}}}};
// World, level and part.
inline constexpr std::array<ItemAt, 3> kPauseLines{{{"pauseInfoWorld", {150, 100}},
                                                    {"pauseInfoLevel", {330, 100}},
                                                    {"pauseInfoPart", {240, 150}}}};
// A bomb's blast, about the centre of its target.
inline constexpr std::array<ItemAt, 3> kBlasts{{{"explosionCollider1", {-75, 100}},
                                                {"explosionCollider2", {25, -100}},
                                                {"explosionCollider3", {0, 50}}}};

// The flags in an object's info that say what touching it does, beside `kIsBlackHole`.
inline constexpr char kIsBombButton[] = "isBombButton";
inline constexpr char kIsItemShield[] = "isItemShield";
inline constexpr char kIsEnergy[] = "isEnergy";

inline constexpr int kPressedButtonFrame = 2;

// Later entries lie in front.
void CreateCatalogue(nerth::NerthAPI& nerth, PausePanel& pausePanel);

}  // namespace game::campaign
