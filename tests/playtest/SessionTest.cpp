/*
 * Checks the timing of a session's hand and the end of a session that stands still, all in
 * simulated milliseconds. The hand takes a queue of gestures, and stepping the session plays them.
 * Clicks reach the pad, whose handler stores their times, while drags are read from the scenes'
 * pointer after each step.
 */
#include "playtest/Session.h"

#include <gmock/gmock.h>

#include "core/Curves.h"
#include "engine/scenes/SceneManager.h"

namespace cw::playtest {
namespace {

class SessionTest : public testing::Test {
protected:
    SessionTest() {
        pad.clickable = true;
        pad.handlers.onClick = [this] { clickTimes.push_back(session.simulatedMs()); };
    }

    void finishGestures() {
        ASSERT_TRUE(session.runUntil([this] { return session.hand.isIdle(); }, {}));
    }

    Session session{{}, "test"};
    GameNode& pad = session.game.scenes().showScene().add<GameNode>({{"x", -200}, {"width", 400}, {"height", 200}});
    std::vector<double> clickTimes;
};

TEST_F(SessionTest, TapsKeepTheirDistanceAndMissWhatIsOffScreen) {
    for (const double x : {100, 100, -100}) session.hand.tap({x, 100});
    finishGestures();
    ASSERT_EQ(clickTimes.size(), 2u);
    EXPECT_THAT(clickTimes[1] - clickTimes[0], testing::AllOf(testing::Ge(250), testing::Le(300)));
}

TEST_F(SessionTest, DragsKeepToTheirSpeed) {
    session.hand.dragAlong({{100, 100}, {1100, 100}, {1100, 1100}});
    // This one step has to press the pointer already, or the loop below would end at once with
    // nothing dragged.
    session.step();
    const Pointer& pointer = session.game.scenes().pointer;
    while (pointer.isDown()) {
        const Vec2 before = pointer.position();
        session.step();
        ASSERT_LE(math::distance(before, pointer.position()), 2500 * 0.016 + 0.001);
    }
    EXPECT_NEAR(math::distance(pointer.position(), {1100, 1100}), 0, 0.001);
    EXPECT_NEAR(session.simulatedMs(), 800, 50);
}

TEST_F(SessionTest, ARunThatStopsGettingOnIsAFault) {
    const auto progress = [this] { return std::min(session.simulatedMs(), 3000.0); };
    EXPECT_FALSE(session.runUntil([] { return false; }, {.progress = progress, .patienceMs = 1000}));
    // Progress stands still from 3000 on, and 1000 ms of patience then run out near 4000.
    EXPECT_NEAR(session.simulatedMs(), 4000, 50);
    EXPECT_THAT(session.finish().faults, testing::ElementsAre(testing::HasSubstr("stopped making progress")));
}

}  // namespace
}  // namespace cw::playtest
