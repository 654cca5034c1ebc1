#pragma once

#include <string>
#include <vector>

#include "core/Value.h"

namespace cw {
class Game;
class GameLevel;
}  // namespace cw

namespace cw::playtest {

class PlayRun;

/// Opens the level with its shift running, for a player who has just reached it. One who `ownsUpgrades` has bought
/// everything that the shop has sold up to the level's department.
GameLevel& startShift(PlayRun& playRun, const std::string& name, bool ownsUpgrades = false);
/// What a `level` line tells of a shift.
std::vector<std::pair<std::string, Value>> shiftFields(const PlayRun& playRun, const GameLevel& level);
/// The levels that have a script, in the order of play.
std::vector<std::string> levelIds(Game& game);

}  // namespace cw::playtest
