/*
 * Plays the bottle-filling game by touch and checks when a stop scores, how the bottles overlap
 * and how the tutorial recovers. The tests step simulated time until the level reaches a wanted
 * state, tap, then read the result back from the same live game object, so the waits must come
 * before the taps.
 */
#include "game/minigames/games/FillUp.h"

#include <algorithm>

#include "support/MinigameTest.h"

namespace cw {
namespace {

using FillUpTest = MinigameTest;

TEST_F(FillUpTest, OnlyAStopInTheZoneScoresAndAFailedBottleComesBackEmpty) {
    const auto& bottles = open<FillUp>({.className = "FillUp", .variation = 8, .timed = false});
    const FillBottle& first = bottles.activeBottle();
    // These moments come in order of filling: barely begun, above the zone, completely full. One
    // bottle goes through them all, so every round also relies on the last one having emptied it.
    const std::vector<Handler<bool()>> failures{[&] { return first.progress() > 0.1; },
                                                [&] { return bottles.level() == FillUp::Level::TooHigh; },
                                                [&] { return first.progress() == 1; }};
    for (const Handler<bool()>& moment : failures) {
        ASSERT_TRUE(runUntil(moment));
        tap(bottles);
        run(1200);
        // A failed bottle still refuses a stop 1200 ms after the tap, and must accept one again
        // within 600 ms more, already back at zero.
        EXPECT_FALSE(bottles.canStop());
        ASSERT_TRUE(runUntil([&] { return bottles.canStop(); }, 600));
        EXPECT_EQ(first.progress(), 0);
    }
    runUntil([&] { return bottles.level() == FillUp::Level::Inside; });
    tap(bottles);
    run(1000);
    EXPECT_EQ(container->score, 1);
    EXPECT_NE(&bottles.activeBottle(), &first);
    EXPECT_NEAR(bottles.activeBottle().position.y, FillBottle::frontPlace.y, 0.01);
}

TEST_F(FillUpTest, NearerBottlesCoverFartherOnesWhileTheDiscTurns) {
    const auto& bottles = open<FillUp>({.className = "FillUp", .variation = 8, .timed = false});
    const FillBottle& first = bottles.activeBottle();
    const auto isDrawnFarthestFirst = [&] {
        std::vector<double> scales;
        // Scale stands for nearness here, and later children are drawn in front. Equal scales
        // pass, since is_sorted asks only that none decreases.
        for (const GameNode* bottle : first.parent()->children()) scales.push_back(bottle->scale.x);
        return std::ranges::is_sorted(scales);
    };
    EXPECT_TRUE(isDrawnFarthestFirst());
    EXPECT_EQ(first.parent()->children().back(), &first);
    runUntil([&] { return bottles.level() == FillUp::Level::Inside; });
    tap(bottles);
    // The condition is negated, so false means that no step within 1500 ms showed the bottles out
    // of order.
    EXPECT_FALSE(runUntil([&] { return !isDrawnFarthestFirst(); }, 1500));
    EXPECT_EQ(first.parent()->children().back(), &bottles.activeBottle());
    EXPECT_NE(&bottles.activeBottle(), &first);
}

TEST_F(FillUpTest, TheTutorialRecoversWhenOneFrameCarriesTheLevelPastTheZone) {
    const auto& bottles = open<FillUp>({.className = "FillUp", .tutorial = true},
                                       table("{fills = {{duration = 20, bottle = {1, 2}, y = -200, zones = 1}}}"));
    answer();
    ASSERT_TRUE(runUntil([this] { return container->tutorialState == 3; }));
    // Holds the premise of the test: the fill is so short that state 3 begins with the zone
    // already passed.
    ASSERT_EQ(bottles.level(), FillUp::Level::TooHigh);
    tap(bottles);
    EXPECT_EQ(container->tutorialState, 2);
    EXPECT_TRUE(runUntil([this] { return container->tutorialState == 3; }, 3000));
}

}  // namespace
}  // namespace cw
