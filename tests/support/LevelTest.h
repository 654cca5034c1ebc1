#pragma once

#include "core/TableReader.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/screens/LevelScene.h"
#include "playtest/screens/FixtureRoom.h"
#include "support/GameTest.h"

namespace cw {

/// A `GameTest` with a small room of its own, "fixture", the room that the playtest films.
class LevelTest : public GameTest {
protected:
    static constexpr std::string_view fixtureRoom = playtest::fixtureRoom;

    explicit LevelTest(const HeadlessSettings& settings = {.width = 1024, .height = 768}) : GameTest(settings) {
        game.levelScripts["fixture_game"] = game.levelScripts["fixture_roam"] = layer(fixtureRoom);
    }

    /// A layer of a level description from table text.
    LevelScript layer(std::string_view text) {
        return [this, source = std::string(text)](LevelDescription&) { readTableText(source, "test", game.globals); };
    }

    /// Opens the level "fixture_3", on day 3, with `script` as the text of its level script.
    GameLevel& openLevel(std::string_view script = {}) { return openLevel(layer(script)); }
    GameLevel& openLevel(LevelScript script) {
        game.levelScripts["fixture_3"] = std::move(script);
        game.scenes().showScene<LevelScene>(table(R"({level = {name = "fixture_3", room = "fixture", day = 3}})"));
        return level();
    }

    /// Opens one of the game's own levels, such as "ward_3", with nobody coming in by themselves.
    GameLevel& openQuietLevel(const std::string& name) {
        game.levelScripts[name] = layer("levelDesc.triggers = {{delay = 9999999}}");
        game.scenes().showScene<LevelScene>({{"level", name}});
        return level();
    }

    GameLevel& level() { return dynamic_cast<GameLevel&>(*game.level()); }
    LevelScene& levelScene() { return *game.level()->ancestor<LevelScene>(); }
    TaskSystem& tasks() { return game.level()->taskSystem(); }
    Character& hero() { return *game.hero(); }
    template <class T = Object>
    T& object(std::string_view name) {
        return game.level()->child<T>(name);
    }
    /// Runs until the actor's queue is empty.
    bool runQueueOf(const GameNode& actor) {
        return runUntil([&] { return !tasks().hasTasks(actor); });
    }
};

}  // namespace cw
