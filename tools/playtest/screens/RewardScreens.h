#pragma once

#include "playtest/screens/Screens.h"

namespace cw::playtest {

/// The shop, the lounge and the trophy room, each for a new player and for one who is far on.
std::vector<Screen> rewardScreens(Game& catalogue);

}  // namespace cw::playtest
