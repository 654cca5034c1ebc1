#pragma once

#include "playtest/screens/Screens.h"

namespace cw::playtest {

/// For each layout, "room:<name>" shows the room with the heroine, and "plan:<name>" adds its footprints, its work
/// positions and the paths to them, and walks her round. "fixture" plays a story and a click in the tests' small room.
std::vector<Screen> roomScreens(Game& catalogue);

}  // namespace cw::playtest
