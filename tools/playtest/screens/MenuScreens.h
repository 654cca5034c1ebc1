#pragma once

#include "playtest/screens/Screens.h"

namespace cw::playtest {

/// The splashes, the title, the map and their dialogs, and those of a day, each with a profile that shows it off.
std::vector<Screen> menuScreens(Game& catalogue);

}  // namespace cw::playtest
