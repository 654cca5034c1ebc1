/*
 * Fills the holes of a pill mould by touch, presses the button and checks the score and when the
 * game may end. The button wins only after the holes are full, and the container then stays until
 * the press has finished moving.
 */
#include "game/minigames/games/MakePills.h"

#include "engine/nodes/Button.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using MakePillsTest = MinigameTest;

TEST_F(MakePillsTest, ATouchFillsEveryEmptyHoleItLiesInAndTheButtonWaitsForThemAll) {
    const auto& mould =
        open<MakePills>({"MakePills", 2}, table("{holes = {{300, 500}, {400, 500}, {700, 500, radius = 10}}}"));
    // The touch at 350 lies 50 from the first two centres and fills both. The one at 300 finds its
    // hole full, and 720 is 20 from a centre whose radius is 10, so the score is 2.
    for (const Vec2 point : {Vec2{350, 500}, {300, 500}, {720, 500}}) tap(at(point));
    tap(mould.pressButton());
    EXPECT_EQ(container->score, 2);
    tap(at({705, 500}));
    tap(mould.pressButton());
    EXPECT_TRUE(container->isWon());
}

TEST_F(MakePillsTest, TheContainerStaysUntilThePressIsBackUp) {
    const auto& mould = open<MakePills>({"MakePills", 4});
    const Vec2 origin = mould.position;
    tap(at({581, 600}));
    tap(mould.pressButton());
    run(2000);
    EXPECT_FALSE(container->allowMinigameEnd);
    EXPECT_EQ(mould.position, origin) << "after the shake";
    // The handle turns empty once the container has gone.
    EXPECT_TRUE(runUntil([this] { return !container; }, 800));
}

TEST_F(MakePillsTest, ThePressDoesNothingOnceTimeHasRunOut) {
    const auto& mould = open<MakePills>({"MakePills", 4});
    tap(at({581, 600}));
    runUntil([this] { return container->finished(); });
    tap(mould.pressButton());
    EXPECT_TRUE(container->allowMinigameEnd);
}

}  // namespace
}  // namespace cw
