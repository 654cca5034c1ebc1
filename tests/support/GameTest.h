#pragma once

#include "game/Game.h"
#include "support/EngineTest.h"

namespace cw {

/// An `EngineTest` whose engine is the whole game, with a new profile. It starts on an empty scene too.
class GameTest : public EngineTest {
protected:
    explicit GameTest(const HeadlessSettings& settings = {}) : EngineTest(settings, makeGame) {}

    Game& game = static_cast<Game&>(engine);

private:
    static std::unique_ptr<Engine> makeGame(Platform& machine, LaunchOptions options) {
        return std::make_unique<Game>(machine, std::move(options));
    }
};

/// Draws with the real renderer, at half a pixel to the unit, on a screen of 2048 by 1536 units.
class RenderedGameTest : public GameTest {
protected:
    RenderedGameTest() : GameTest({.width = 1024, .height = 768, .rendersPictures = true}) {}
};

}  // namespace cw
