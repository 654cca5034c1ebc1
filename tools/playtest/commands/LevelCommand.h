#pragma once

#include <string>
#include <vector>

namespace cw {
class Game;
}

namespace cw::playtest {

/// The levels that have a script, in the order of play.
std::vector<std::string> levelIds(Game& game);

}  // namespace cw::playtest
