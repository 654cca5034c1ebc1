/*
 * Checks the tracing of gestures on two levels. `progressOf` feeds a path of points to a bare
 * `GestureTrace`, which shows how much of a gesture each motion earns. The other tests queue a
 * `GestureTask` for the heroine in an open level and swipe over the screen, which shows when the
 * task ends, whether it was quick, and that its dialog and animation go with it.
 */
#include "game/gestures/Gestures.h"

#include "game/gestures/GestureTask.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using Path = std::vector<Vec2>;

// Points on a circle around the origin, 40 to a turn with both ends included: one turn gives 41
// points. The sign of `turns` sets the direction, and a positive one is clockwise on screen, where
// y grows downwards.
Path circles(double turns, double radius) {
    Path path;
    for (int i = 0; i <= std::abs(turns) * 40; ++i) {
        path.push_back(Transform::rotation(std::copysign(2 * pi * i / 40, turns)).apply({radius, 0}));
    }
    return path;
}

class GesturesTest : public LevelTest {
protected:
    // The path must not be empty, as its first point is where the press lands. The trace is never
    // released, so the progress is that of a gesture still under way.
    static double progressOf(std::string_view record, const Path& path) {
        GestureTrace trace(Gesture::fromTable(table(record)));
        trace.press(path.front());
        for (const Vec2 point : path) trace.moveTo(point);
        return trace.progress();
    }

    void startGesture() {
        openLevel();
        GestureTask& task = tasks().queue<GestureTask>(hero());
        task.setup = GestureSetup::fromTable(
            table(R"({gestures = {{shape = "right", n = 2, anim = "flashlight", quickGestureDuration = 2000}}})"));
        task.onTraced = [this](bool quick) { wasQuick = quick; };
        // Longer than the 2000 ms allowed for a quick gesture, so a clock that ran from the start
        // of the task would make every trace slow.
        run(3000);
    }
    void swipeRight() { drag({300, 700}, {600, 720}); }

    std::optional<bool> wasQuick;
};

TEST_F(GesturesTest, OnlyTheRightMotionCounts) {
    const Path rubbing{{0, 0}, {200, 30}, {0, 0}, {200, -30}, {0, 0}};
    // `n` counts strokes and `value` a distance. Rubbing goes right twice and back twice: 2 of 4
    // strokes, or 4 of 4 where `double` counts the way back. Going on in the same direction, from
    // 300 to 900, is still one stroke, 1 of 4. For `value = 700`, 350 up is half, and the way back
    // makes it whole under `double`. Circles count by turns whatever their radius, and those the
    // other way earn nothing.
    const struct {
        const char* gesture;
        Path path;
        double progress;
    } cases[] = {
        {R"({shape = "right", n = 4, double = true})", rubbing, 1},
        {R"({shape = "right", n = 4})", rubbing, 0.5},
        {R"({shape = "right", n = 4, double = true})", {{0, 0}, {300, 0}, {900, 0}}, 0.25},
        {R"({shape = "up", value = 700})", {{0, 0}, {0, -350}, {0, 0}, {400, 0}}, 0.5},
        {R"({shape = "up", value = 700, double = true})", {{0, 0}, {0, -350}, {0, 0}}, 1},
        {R"({shape = "cw", n = 2})", circles(2, 60), 1},
        {R"({shape = "cw", n = 2})", circles(2, 400), 1},
        {R"({shape = "cw", n = 2})", circles(1, 120), 0.5},
        {R"({shape = "cw", n = 2})", circles(-3, 120), 0},
        {R"({shape = "cw", n = 2})", rubbing, 0},
    };
    for (const auto& each : cases) {
        EXPECT_NEAR(progressOf(each.gesture, each.path), each.progress, 0.06) << "case " << &each - cases;
    }
}

TEST_F(GesturesTest, QuicknessCountsFromTheFirstMove) {
    // The pause falls between the two swipes, so it is counted: 500 ms stays within the 2000, 2500
    // does not.
    for (const double pauseMs : {500.0, 2500.0}) {
        startGesture();
        EXPECT_EQ(hero().currentAnimation(), "flashlight");
        swipeRight();
        run(pauseMs);
        swipeRight();
        run(600);
        EXPECT_EQ(wasQuick, pauseMs < 2000);
        EXPECT_FALSE(scene().hasModalDialog());
        EXPECT_EQ(hero().currentAnimation(), "");
    }
}

TEST_F(GesturesTest, TheHeroineFinishesForAnIdlePlayer) {
    startGesture();
    // No swipe is made at all; the queue still has to run empty.
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_EQ(wasQuick, false);
}

TEST_F(GesturesTest, NumberedGesturesEndAtTheFirstGapAndGoWithTheirTask) {
    openLevel();
    // `gesture3` is absent, so `gesture4` is never asked for. A swipe of 300 units covers the 250
    // of the second gesture in one go.
    const Table desc = table(R"({class = "GestureTask", gesture1_shape = "right", gesture1_n = 1,
        gesture2_shape = "right", gesture2_value = 250, gesture4_shape = "up"})");
    hero().addTask(desc);
    hero().addTask(desc);
    hero().addTask({{"class", "GestureTask"}});
    expectFault("No gestures found!");
    // The first swipe completes only the first of two gestures, so all three tasks remain; the
    // second ends the task.
    for (const std::size_t tasksLeft : {3u, 2u}) {
        run(300);
        swipeRight();
        run(50);
        EXPECT_EQ(tasks().tasksOf(hero()).size(), tasksLeft);
    }
    // Cancels the second task in the middle of its gesture. The third has no gestures, which is
    // the expected fault, and must not open a dialog either.
    tasks().cancelTask(*tasks().tasksOf(hero()).front());
    run(50);
    EXPECT_FALSE(scene().hasModalDialog());
}

}  // namespace
}  // namespace cw
