#pragma once

namespace cw {
class Game;
}

namespace cw::playtest {

class Hand;

/// Plays the game. It may read the game's state, but acts through the hand alone.
class AutoPlayer {
public:
    virtual ~AutoPlayer() = default;

    /// Called on every frame in which the hand has nothing to do.
    virtual void act(Game& game, Hand& hand) = 0;
    /// Called on the other frames: the player keeps looking while the hand moves.
    virtual void watch(Game& /*game*/, Hand& /*hand*/) {}
};

}  // namespace cw::playtest
