#pragma once

#include <optional>

#include "playtest/players/shift/Chores.h"

namespace cw {
class CashRegister;
}

namespace cw::playtest {

/// Bends an expert's chores to the day's challenge while that is open: drops what would spoil it, and adds or hurries
/// what wins it.
void playForChallenge(GameLevel& level, std::vector<Chore>& chores);

/// Whether the challenge wants those who wait to pay checked out now, or kept; none where it does not mind.
std::optional<bool> challengeWantsCheckout(const GameLevel& level, const CashRegister& till);

}  // namespace cw::playtest
