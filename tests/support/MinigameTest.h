#pragma once

#include <algorithm>

#include "core/ClassRegistry.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/MinigameCatalog.h"
#include "support/ClickGame.h"
#include "support/GameTest.h"

namespace cw {

/// Plays a mini-game in its container, over an empty scene.
class MinigameTest : public GameTest {
protected:
    explicit MinigameTest(const HeadlessSettings& settings = {}) : GameTest(settings) {
        game.classes().deriveTesselClass<ClickGame, MinigameNode>("ClickGame");
        game.globals.set("ClickGame", Table{{"hearts", Table::listOf({999999, 888888, 777777})}});
    }

    /// Opens the game, with `fields` laid over its variation's, and runs until it has started.
    template <class GameClass = MinigameNode>
    GameClass& open(const MinigameRequest& request, const Table& fields = {}) {
        const Table desc = minigames::describeContainer(game, request);
        fields.forEach([&](const Value& key, const Value& value) { desc["gameDesc"].table().set(key, value); });
        container = dynamic_cast<Minigame&>(scene().openDialog(desc));
        runUntil([this] { return container->game().hasStarted(); });
        return dynamic_cast<GameClass&>(container->game());
    }

    /// From a point of the game to the screen.
    Vec2 at(Vec2 local) const { return container->game().toGlobal(local); }
    void answer() {
        run(500);
        ASSERT_TRUE(container->answerButton());
        tap(*container->answerButton());
    }

    /// How often a game's play has begun: each beginning sounds once.
    long startCount() const {
        return std::ranges::count_if(platform.playedSamples, [](const PlayedSample& sample) {
            return sample.file.find("minigame_start") != std::string::npos;
        });
    }

    Handle<Minigame> container;
};

}  // namespace cw
