#pragma once

#include "core/Geometry.h"
#include "core/Random.h"
#include "playtest/players/AutoPlayer.h"

namespace cw::playtest {

/// Taps, drags, pauses and resizes the window at random. It favours what can be clicked, so it gets somewhere.
class Monkey final : public AutoPlayer {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    void act(Game& game, Hand& hand) override;

private:
    Vec2 pickPoint(Game& game);
    void resizeWindow(Game& game);

    /// Not the game's, so that the game's own draws do not depend on the monkey's.
    Random random;
};

}  // namespace cw::playtest
