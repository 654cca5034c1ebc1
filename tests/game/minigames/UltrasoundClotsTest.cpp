/*
 * Plays the ultrasound minigame through presses, moves and elapsed time, and reads the outcome
 * from the container's score, its win state and the list of clots. The fixture looks up the lens
 * anew for each hold, so one hold can follow another from wherever the lens was left.
 */
#include "game/minigames/games/UltrasoundClots.h"

#include "support/MinigameTest.h"

namespace cw {
namespace {

struct UltrasoundClotsTest : MinigameTest {
    void holdLensAt(const UltrasoundClots& scan, Vec2 point, double ms) {
        press(at(scan.lens().centre()));
        moveTo(at(point));
        run(ms);
        release(at(point));
    }
};

TEST_F(UltrasoundClotsTest, DamageAddsUpOverSeveralHoldsAndReachesEveryClotUnderTheLens) {
    const auto& scan = open<UltrasoundClots>({"UltrasoundClots", 1}, table("{positions = {{400, 400}, {450, 400}}}"));
    // This point is 110 from the nearer clot. Held for 1200 ms, longer than the 1020 ms that
    // finish both clots below, it still scores nothing, so it lies out of reach.
    holdLensAt(scan, {560, 400}, 1200);
    holdLensAt(scan, {425, 400}, 600);
    run(1000);
    EXPECT_EQ(container->score, 0) << "a lens that is not held does nothing";
    // With the earlier 600 ms this makes 1020 ms at 25 from each clot, so both go in the same
    // hold.
    holdLensAt(scan, {425, 400}, 420);
    EXPECT_TRUE(container->isWon());

    EXPECT_FALSE(container->allowMinigameEnd);
    run(1150);
    EXPECT_TRUE(container->allowMinigameEnd);
}

TEST_F(UltrasoundClotsTest, ALensLeftBeyondTheFrameComesBackIntoView) {
    const auto& scan = open<UltrasoundClots>({"UltrasoundClots", 1});
    holdLensAt(scan, {1800, -300}, 100);
    run(300);
    // Each axis is brought back by itself: x from 1800 to 1590, y from -300 to 0.
    EXPECT_EQ(scan.lens().centre(), (Vec2{1590, 0}));
}

TEST_F(UltrasoundClotsTest, ParasitesKeepComingUpToTheirLimitAndNeverBeyondTheGoal) {
    auto& scan = open<UltrasoundClots>({.className = "UltrasoundClots", .variation = 1, .timed = false},
                                       table(R"({boss = 0, animateGlassStart = true, numClots = 7, maxParasites = 5,
                                                 positions = {{400, 400}}})"));
    run(9000);
    EXPECT_EQ(scan.clots().size(), 5u);
    // All clots share one position, so a single hold clears the five that are up. Only 7 - 5 = 2
    // may follow, although five would be allowed at once.
    holdLensAt(scan, {400, 400}, 1050);
    run(9000);
    EXPECT_EQ(container->score, 5);
    EXPECT_EQ(scan.clots().size(), 2u);
}

}  // namespace
}  // namespace cw
