#include "game/minigames/games/Anaesthetic.h"

#include "engine/nodes/Button.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using AnaestheticTest = MinigameTest;

TEST_F(AnaestheticTest, OnePumpLiftsTheBallALittleAndAPumpBreaksAFastFall) {
    const auto& machine = open<Anaesthetic>({"Anaesthetic", 2});
    tap(machine.pumpButton());
    runUntil([&] { return machine.ballSpeed() >= 0; });
    EXPECT_NEAR(machine.ballY(), 905 - 65, 15);
    run(1000);
    EXPECT_EQ(machine.ballY(), 905);

    for (int i = 0; i < 10; ++i) tap(machine.pumpButton());
    ASSERT_TRUE(runUntil([&] { return machine.ballY() == 174; }));
    EXPECT_EQ(machine.heldTime(), 0) << "it shot through the zone";
    runUntil([&] { return machine.ballSpeed() > 500; });
    tap(machine.pumpButton());
    EXPECT_LT(machine.ballSpeed(), 130);
}

TEST_F(AnaestheticTest, ABallAtRestInTheMiddleOfTheZoneWinsSoonest) {
    open({"Anaesthetic", 3}, table("{zoneMaxY = 905, zoneMinY = 905, requiredTime = 2200}"));
    run(1900);
    EXPECT_FALSE(container->finished());
    run(150);
    EXPECT_TRUE(container->isWon());
}

TEST_F(AnaestheticTest, TheTutorialFollowsTheBallBackToTheBottom) {
    const auto& machine = open<Anaesthetic>({.className = "Anaesthetic", .tutorial = true});
    answer();
    run(300);
    for (const auto& [pumps, step] : {std::pair{1, 1}, {10, 4}}) {
        for (int i = 0; i < pumps; ++i) tap(machine.pumpButton());
        EXPECT_EQ(container->tutorialState, 2);
        run(4000);
        EXPECT_EQ(container->tutorialState, step);
    }
}

}  // namespace
}  // namespace cw
