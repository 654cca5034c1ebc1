#pragma once

#include "core/TableReader.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/level/LevelScene.h"
#include "support/GameTest.h"

namespace cw {

/// A `GameTest` with a small room of its own, "fixture". On its 4:3 screen, room units are screen units.
class LevelTest : public GameTest {
protected:
    /// A counter stands between the heroine and the jar.
    static constexpr std::string_view fixtureRoom = R"(
        levelDesc.section = "ward"
        levelDesc.walkable = {{0, 600, 2048, 936}}
        levelDesc.entrances = {{x = -192, y = 1400}}
        levelDesc.exits = {{x = -192, y = 1400}, {x = 2200, y = 1400}}
        levelDesc.heroPos = {x = 400, y = 1000}
        levelDesc.areas = {closeUp = {1024, 768, 1024, 768}}
        levelDesc.patientChances = {room1_normal_male = 100}
        levelDesc.objects = {
            {name = "counter", image = "instrument_trolley", x = 1000, y = 1050, footprint = {-175, -100, 350, 100}},
            {name = "jar", image = "button#pill1", x = 1600, y = 900, clickable = true, workPos = {x = 1600, y = 1000},
             workDuration = 1000, workAnimation = "work", workDirection = "up"},
            {name = "chair", class = "Station", image = "chair_sun", x = 400, y = 1350, clickable = true},
            {name = "book", image = "book", x = 700, y = 700, onDemand = true},
        }
    )";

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

    GameLevel& level() { return dynamic_cast<GameLevel&>(*game.level()); }
    LevelScene& levelScene() { return game.level()->levelScene(); }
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
