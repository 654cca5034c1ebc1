/*
 * Checks in simulated time how a run's hand paces its taps and drags, and how a run that makes no
 * progress ends. Gestures are queued on the hand and carried out as the run is advanced by step()
 * or runUntil(). The pad notes the simulated time of each click, and the tests compare those times
 * or follow the pointer frame by frame.
 */
#include "playtest/PlayRun.h"

#include <gmock/gmock.h>

#include "core/Curves.h"
#include "engine/scenes/SceneManager.h"

namespace cw::playtest {
namespace {

class PlayRunTest : public testing::Test {
protected:
    PlayRunTest() {
        pad.clickable = true;
        pad.handlers.onClick = [this] { clickTimes.push_back(playRun.simulatedMs()); };
    }

    void finishGestures() {
        ASSERT_TRUE(playRun.runUntil([this] { return playRun.hand.isIdle(); }, {}));
    }

    PlayRun playRun{{}, "test"};
    // The pad reaches from x -200 to 200, so the tap at -100 lies on it and is missed only because
    // it is off the screen.
    GameNode& pad = playRun.game.scenes().showScene().add<GameNode>({{"x", -200}, {"width", 400}, {"height", 200}});
    std::vector<double> clickTimes;
};

TEST_F(PlayRunTest, TapsKeepTheirDistanceAndMissWhatIsOffScreen) {
    for (const double x : {100, 100, -100}) playRun.hand.tap({x, 100});
    finishGestures();
    ASSERT_EQ(clickTimes.size(), 2u);
    EXPECT_THAT(clickTimes[1] - clickTimes[0], testing::AllOf(testing::Ge(250), testing::Le(300)));
}

TEST_F(PlayRunTest, DragsKeepToTheirSpeed) {
    playRun.hand.dragAlong({{100, 100}, {1100, 100}, {1100, 1100}});
    const Pointer& pointer = playRun.game.scenes().pointer;
    // The pointer first travels to where the drag begins.
    while (!pointer.isDown()) playRun.step();
    const double pressedMs = playRun.simulatedMs();
    while (pointer.isDown()) {
        const Vec2 before = pointer.position();
        playRun.step();
        ASSERT_LE(math::distance(before, pointer.position()), 2500 * 0.016 + 0.001);
    }
    EXPECT_NEAR(math::distance(pointer.position(), {1100, 1100}), 0, 0.001);
    // The path is 1000 + 1000 = 2000 long, which at 2500 a second takes 800 ms.
    EXPECT_NEAR(playRun.simulatedMs() - pressedMs, 800, 50);
}

TEST_F(PlayRunTest, ARunThatStopsGettingOnIsAFault) {
    const auto progress = [this] { return std::min(playRun.simulatedMs(), 3000.0); };
    EXPECT_FALSE(playRun.runUntil([] { return false; }, {.progress = progress, .patienceMs = 1000}));
    EXPECT_NEAR(playRun.simulatedMs(), 4000, 50);
    EXPECT_THAT(playRun.finish().faults, testing::ElementsAre(testing::HasSubstr("stopped making progress")));
}

}  // namespace
}  // namespace cw::playtest
