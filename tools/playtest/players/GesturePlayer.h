#pragma once

#include "playtest/players/AutoPlayer.h"
#include "playtest/players/Perception.h"

namespace cw::playtest {

/// Traces whatever gesture is open.
class GesturePlayer final : public AutoPlayer {
public:
    explicit GesturePlayer(Reflexes reflexes) : attention(reflexes) {}

    /// Gives the hand a part of the gesture to draw, once its hint has been in sight for the reaction time; false
    /// when there is no gesture to trace.
    static bool trace(Game& game, Hand& hand, Attention& attention);

    void act(Game& game, Hand& hand) override { trace(game, hand, attention); }

private:
    Attention attention;
};

}  // namespace cw::playtest
