/*
 * Queues a gesture task and lets the automatic player trace it frame by frame until the hero has
 * no tasks left, then checks that it was traced quickly, yet not before its hint could be taken
 * in.
 */
#include "playtest/players/GesturePlayer.h"

#include "game/gestures/GestureTask.h"
#include "playtest/Hand.h"
#include "playtest/players/Perception.h"
#include "support/LevelTest.h"

namespace cw::playtest {
namespace {

using GesturePlayerTest = LevelTest;

TEST_F(GesturePlayerTest, TracesEveryShapeQuicklyOnceItsHintHasBeenSeen) {
    openLevel();
    Hand hand(engine, {.tapIntervalMs = 250, .unitsPerSecond = 2500});
    GestureTask& task = tasks().queue<GestureTask>(hero());
    task.setup = GestureSetup::fromTable(table(R"({gestures = {
        {shape = "right", n = 4, double = true, quickGestureDuration = 2000},
        {shape = "cw", n = 2, r = 120, quickGestureDuration = 2000},
        {shape = "up", value = 700, double = true, quickGestureDuration = 1000},
        {shape = "up", n = 2, quickGestureDuration = 2000},
    }})"));
    bool wasQuick = false;
    task.onTraced = [&](bool quick) { wasQuick = quick; };
    Attention attention({.reactionMs = 300, .glanceMs = 150});
    double playedMs = 0;
    // Stays empty until the first press and is then left alone, so later strokes do not move the
    // time that is checked.
    std::optional<double> firstDownMs;

    ASSERT_TRUE(runUntil([&] {
        // The next trace is asked for only once the hand is idle, so a stroke under way runs to
        // its end.
        if (hand.isIdle()) GesturePlayer::trace(game, hand, attention);
        hand.update(frameMs);
        playedMs += frameMs;
        if (hand.isDown() && !firstDownMs) firstDownMs = playedMs;
        return !tasks().hasTasks(hero());
    }));
    EXPECT_TRUE(wasQuick);
    ASSERT_TRUE(firstDownMs);
    EXPECT_GE(*firstDownMs, attention.reflexes.reactionMs) << "the hint is taken in before it is traced";
}

}  // namespace
}  // namespace cw::playtest
