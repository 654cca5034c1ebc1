/*
 * Taps spots on a scan that is shown twice, the second time mirrored, and checks that a find
 * counts once.
 */
#include "game/minigames/games/CheckScan.h"

#include <gmock/gmock.h>

#include "support/MinigameTest.h"

namespace cw {
namespace {

using CheckScanTest = MinigameTest;

TEST_F(CheckScanTest, ASpotIsFoundOnceOnEitherCopy) {
    const auto& spots = open<CheckScan>({"CheckScan", 1}).spots();
    tap(at({700, 900}));
    EXPECT_EQ(container->score, 0);
    // The tap on the mirrored copy marks the spot itself, so tapping the original afterwards
    // leaves the score at 1.
    tap(at(CheckScan::mirrored(spots[0].sprite->position)));
    EXPECT_TRUE(spots[0].done);
    tap(*spots[0].sprite);
    EXPECT_EQ(container->score, 1);
    tap(*spots[1].sprite);
    EXPECT_EQ(container->score, 2);
}

TEST_F(CheckScanTest, ATapOnTwoSpotsFindsOnlyTheEarlier) {
    const auto& spots = open<CheckScan>({"CheckScan", 2}, table("{positions = {{300, 300}, {310, 300}}}")).spots();
    // The tap is 5 units from both spots, so order in the list decides, not distance.
    tap(at({305, 300}));
    EXPECT_TRUE(spots[0].done);
    EXPECT_FALSE(spots[1].done);
}

}  // namespace
}  // namespace cw
