#pragma once

#include "playtest/players/AutoPlayer.h"

namespace cw::playtest {

/// Traces whatever gesture is open.
class GesturePlayer final : public AutoPlayer {
public:
    /// Gives the hand a part of the gesture to draw; false when there is no gesture to trace.
    static bool trace(Game& game, Hand& hand);

    void act(Game& game, Hand& hand) override { trace(game, hand); }
};

}  // namespace cw::playtest
