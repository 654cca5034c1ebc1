#pragma once

#include <optional>

#include "playtest/players/shift/Chores.h"

namespace cw::playtest {

/// What an expert would do next: the chore that is cheapest in walking, and dearest to put off. None where it is better
/// to wait.
std::optional<Chore> planNextChore(GameLevel& level, const std::vector<Chore>& chores);

}  // namespace cw::playtest
