#pragma once

#include <string>
#include <vector>

namespace cw {
class Game;
}

namespace cw::playtest {

/// The classes that `playtest minigame` can open.
std::vector<std::string> minigameIds(Game& game);

}  // namespace cw::playtest
