#include "game/minigames/games/MatchXRay.h"

#include <gmock/gmock.h>

#include "support/MinigameTest.h"

namespace cw {
namespace {

using MatchXRayTest = MinigameTest;

TEST_F(MatchXRayTest, APieceSnapsNearItsPlaceButCountsOnlyWhenLetGoThere) {
    const MatchXRay::Scan& scan = open<MatchXRay>({"MatchXRay", 3}).scans().front();
    press(at(scan.start));
    moveTo(at(scan.place - Vec2{118, 0}));
    run(20);
    EXPECT_EQ(scan.piece->position, scan.place);
    EXPECT_EQ(scan.piece->rotation, 0);
    EXPECT_EQ(scan.piece->scale.x, 1);
    moveTo(at(scan.place - Vec2{122, 0}));
    release(at(scan.place - Vec2{122, 0}));
    run(20);
    EXPECT_FALSE(scan.done);

    drag(at(scan.piece->position), at(scan.place));
    EXPECT_TRUE(container->isWon());
}

TEST_F(MatchXRayTest, APieceDroppedOutsideTheGameStaysWithinReach) {
    const MatchXRay::Scan& scan = open<MatchXRay>({"MatchXRay", 3}).scans().front();
    drag(at(scan.start), at({-200, 500}));
    EXPECT_EQ(scan.piece->position.x, 0);
}

}  // namespace
}  // namespace cw
