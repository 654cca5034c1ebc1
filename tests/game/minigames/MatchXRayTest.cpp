/*
 * Checks where the X-ray pieces start on their tray, how one snaps to its place, and what happens
 * when it is dropped out of bounds. Snapping and scoring are separate: a held piece can lie
 * exactly in its place, yet it counts when it is released there.
 */
#include "game/minigames/games/MatchXRay.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "support/MinigameTest.h"

namespace cw {
namespace {

using MatchXRayTest = MinigameTest;

TEST_F(MatchXRayTest, AFewPiecesStillSpreadOverTheWholeTray) {
    const int variations = static_cast<int>(minigames::variationsOf(game, "MatchXRay").size());
    for (int variation = 1; variation <= variations; ++variation) {
        const auto& scans = open<MatchXRay>({"MatchXRay", variation}).scans();
        // Both corners begin at the first piece, so a lone piece gives a spread of zero size whose
        // x is its own position.
        Vec2 low = scans.front().start, high = low;
        for (const MatchXRay::Scan& scan : scans) {
            low = {std::min(low.x, scan.start.x), std::min(low.y, scan.start.y)};
            high = {std::max(high.x, scan.start.x), std::max(high.y, scan.start.y)};
        }
        const Rect spread = Rect::fromEdges(low.x, low.y, high.x, high.y);
        if (scans.size() == 1) {
            EXPECT_NEAR(spread.x, 400, 1) << "a lone piece lies in the middle of the tray";
        } else {
            EXPECT_GE(spread.width, 300) << variation;
            EXPECT_GE(spread.height, 400) << variation;
        }
        container->remove();
        // Gives the removed container time to go before the next variation opens.
        run(100);
    }
}

TEST_F(MatchXRayTest, APieceSnapsNearItsPlaceButCountsOnlyWhenLetGoThere) {
    const MatchXRay::Scan& scan = open<MatchXRay>({"MatchXRay", 3}).scans().front();
    EXPECT_EQ(scan.highlight->alpha, 0) << "nothing marks the place before the piece comes near";
    press(at(scan.start));
    // The finger is 118 short of the place, yet the piece lies exactly on it, upright and at full
    // size. At 122 it comes loose again, so the snapping distance lies between the two.
    moveTo(at(scan.place - Vec2{118, 0}));
    run(20);
    EXPECT_EQ(scan.piece->position, scan.place);
    EXPECT_EQ(scan.piece->rotation, 0);
    EXPECT_EQ(scan.piece->scale.x, 1);
    EXPECT_EQ(scan.highlight->alpha, 1);
    moveTo(at(scan.place - Vec2{122, 0}));
    release(at(scan.place - Vec2{122, 0}));
    run(20);
    EXPECT_FALSE(scan.done);
    EXPECT_EQ(scan.highlight->alpha, 0);

    // The piece is grabbed where it now lies, since the failed drop left it away from its start.
    drag(at(scan.piece->position), at(scan.place));
    EXPECT_TRUE(container->isWon());
    EXPECT_EQ(scan.piece->alpha, 0.4);
    EXPECT_EQ(scan.highlight->alpha, 0.5);
}

TEST_F(MatchXRayTest, APieceDroppedOutsideTheGameStaysWithinReach) {
    const MatchXRay::Scan& scan = open<MatchXRay>({"MatchXRay", 3}).scans().front();
    drag(at(scan.start), at({-200, 500}));
    // The drop at x -200 is held to the edge at 0, where the piece can be grabbed again.
    EXPECT_EQ(scan.piece->position.x, 0);
}

}  // namespace
}  // namespace cw
