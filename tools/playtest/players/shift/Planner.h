#pragma once

#include <optional>

#include "playtest/players/shift/Chores.h"

namespace cw::playtest {

class Attention;

/// What an expert would do next: the chore that is cheapest in walking, and dearest to put off. None where it is better
/// to wait. Who is in the room is known from what the player has seen of it.
std::optional<Chore> planNextChore(GameLevel& level, const std::vector<Chore>& chores, const Attention& attention);

}  // namespace cw::playtest
