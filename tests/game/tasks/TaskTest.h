#pragma once

#include "support/LevelTest.h"

namespace cw {

/// The fixture room with the character "ann", the object "box" and the station "stool", in which steps are played as a
/// story.
class TaskTest : public LevelTest {
public:
    using GameTest::game;
    using GameTest::scene;

    TaskTest() {
        level.add(table(R"({name = "box", image = "coin:game", x = 900, y = 1400})"));
        level.add(table(R"({name = "stool", class = "Station", image = "coin:game", x = 1200, y = 1400})"));
    }

    /// Starts the steps and runs their first frame.
    void play(const std::string& steps) {
        level.startStory(false);
        tasks.createSequentialAnimation(table("{" + steps + "}"));
        run(frameMs);
    }
    bool isPlaying() const { return !tasks.animations().empty(); }
    /// Gives the ms that the steps still took.
    double playToEnd() {
        double ms = 0;
        for (; isPlaying() && ms < 30'000; ms += frameMs) run(frameMs);
        return ms;
    }
    Object& box() { return *level.getObject("box"); }

    BaseLevel& level = engine.scenes().showScene<LevelScene>({{"room", "fixture"}}).level();
    TaskSystem& tasks = level.taskSystem();
    Character& ann = level.createCharacter(table(R"({name = "ann", base = "default", x = 800, y = 800})"));
};

}  // namespace cw
