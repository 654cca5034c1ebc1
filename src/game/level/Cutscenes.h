#pragma once

#include <string>

#include "core/Table.h"

namespace cw {

class Engine;
struct LevelId;

/// The record of a cutscene; null for an unknown id. `file` is the cutscene file to load when the id is not known yet,
/// by default that of the id's episode.
TablePtr findCutscene(Engine& engine, const std::string& id, const std::string& file = {});

/// Such as "ep1_3_start" or "ep1_ch2_start". Not every level has the cutscenes that these name.
std::string startCutsceneOf(const LevelId& level);
std::string endCutsceneOf(const LevelId& level);
/// What arranges the room in place of a start cutscene that the player does not want to see.
std::string setUpCutsceneOf(const LevelId& level);

}  // namespace cw
