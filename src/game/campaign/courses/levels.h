#pragma once

#include <array>

#include "game/campaign/layout.h"

namespace game::campaign {

// What lays out each part of a level. Every level has a file of its own in this folder.
using Level = std::array<void (*)(Layout&), kSpace>;

extern const Level kBase1, kBase2, kBase3, kBase4, kBase5, kBase6, kBase7, kBase8, kBase9;
extern const Level kMetro1, kMetro2, kMetro3, kMetro4, kMetro5, kMetro6, kMetro7, kMetro8, kMetro9;
extern const Level kSpace1, kSpace2, kSpace3, kSpace4, kSpace5, kSpace6, kSpace7, kSpace8, kSpace9;

}  // namespace game::campaign
