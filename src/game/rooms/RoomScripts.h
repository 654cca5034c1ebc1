#pragma once

#include "game/level/LevelDescription.h"

namespace cw {

/// The code of the room defaults ("ward_game") and the level scripts ("pharmacy_3") that need any, by name.
LevelScripts roomScripts();

}  // namespace cw
