#pragma once

#include "play.h"

// A player for the boss fights, who uses tilt and taps alone and so needs a device, not the
// simulator. Both functions take a fight that has just been entered, with Baby Mode off. They
// return with the device held level, once the result screen is current and its fade is over.

namespace game {

// Keeps firing, and dodges what it sees coming.
void WinFight(Play& play);
// Rams the boss, and never fires.
void LoseFight(Play& play);

}  // namespace game
