#pragma once

#include <optional>

#include "playtest/players/shift/Chores.h"

namespace cw {
class CashRegister;
}

namespace cw::playtest {

/// Bends an expert's chores to the day's challenge while that is open: drops what would spoil it, and adds or hurries
/// what wins it. It plans only for the needs that the player has read off the balloons.
void playForChallenge(GameLevel& level, const Attention& attention, std::vector<Chore>& chores);

/// Whether the challenge wants those who wait to pay checked out now, or kept; none where it does not mind.
std::optional<bool> challengeWantsCheckout(const GameLevel& level, const CashRegister& till);

}  // namespace cw::playtest
