#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/players/StoryPlayer.h"

namespace cw::playtest {

class PlayRun;

/// Loads every cutscene file, and gives the ids in natural order.
std::vector<std::string> cutsceneIds(Game& game);

struct CutsceneResult {
    bool finished = false;
    /// The text keys that were shown, in order.
    std::vector<std::string> lines;
    /// A cutscene's id, "game" or "map".
    std::optional<std::string> next;
    /// Whether the room's shift began at any time, even where the scene went on to the map.
    bool startedShift = false;
};

/// Plays one cutscene, in the level that it belongs to, until it is over or the scene changes. A balloon that leaves
/// the screen, goes under the bars or covers its speaker's face is a fault, and so is a walk through furniture, a face
/// under the bars or somebody who stands on or against furniture.
CutsceneResult playCutscene(PlayRun& playRun, const std::string& id, StoryPlayer::Habits habits);

}  // namespace cw::playtest
