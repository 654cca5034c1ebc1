/*
 * Taps the punching minigame at measured distances from its targets and checks the catch, the
 * arm's movement, the counter and the moment at which the container may end. Positions are given
 * in the game's own coordinates and turned into screen points by at() before each tap.
 */
#include "game/minigames/games/WhackPunch.h"

#include <gmock/gmock.h>

#include "core/Curves.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using WhackPunchTest = MinigameTest;

// The target sits at x = 200, so the taps land 502, 102 and 98 away. The first leaves it up, the
// second loses it without a point, and the third scores, which puts the catching radius between 98
// and 102.
TEST_F(WhackPunchTest, AFarTapDoesNothingANearOneLosesTheTargetAndACloseOneCatchesIt) {
    const auto& gym = open<WhackPunch>({"WhackPunch", 4}, table("{punches = {{200, 200}}}"));
    run(100);
    tap(at({702, 200}));
    EXPECT_EQ(gym.targets().size(), 1u);
    tap(at({302, 200}));
    EXPECT_TRUE(gym.targets().empty());
    EXPECT_EQ(container->score, 0);

    // The lost target is replaced after a while, so the test waits for the next one before tapping
    // again.
    runUntil([&] { return !gym.targets().empty(); });
    tap(at({298, 200}));
    EXPECT_EQ(container->score, 1);
}

TEST_F(WhackPunchTest, ThePadOfThatSideComesToTheTap) {
    const auto& gym = open<WhackPunch>({"WhackPunch", 5}, table("{punches = {{400, 400}, {1250, 450}}}"));
    for (Vec2 point : {Vec2{400, 400}, Vec2{1250, 450}}) {
        runUntil([&] { return !gym.targets().empty(); });
        tap(at(point));
        run(200);
        // The pad's bounds are in screen units and must go back through toLocal before they can be
        // compared with the point. It may be off by less than 6.
        EXPECT_LT(math::distance(gym.toLocal(gym.armAt(point).pad().screenBounds().center()), point), 6);
    }
}

TEST_F(WhackPunchTest, TheFistFliesToTheTargetAsItWasAtTheTapEvenOnceItIsGone) {
    const auto& gym = open<WhackPunch>({"WhackPunch", 4}, table("{punches = {{200, 200}}}"));
    runUntil([&] { return !gym.targets().empty(); });
    const Handle<GameNode> target = gym.targets().front();
    // The tap is off centre by 60 and 30, close enough to score, so the final position shows
    // whether the fist went to the tap or to the target.
    tap(at({260, 230}));
    ASSERT_EQ(container->score, 1);
    // Removing the target in mid-flight leaves the arm nothing to ask for a position. It has to
    // rely on what it took at the tap.
    target->remove();
    run(330);
    EXPECT_FALSE(target);
    EXPECT_EQ(gym.fistAt({260, 230}).position, (Vec2{200, 200}));
}

TEST_F(WhackPunchTest, ACounterTextTheLanguageLacksIsTheEnglishOne) {
    game.texts().setLanguage("de");
    // An empty value takes the key out of the current language's table, which forces the lookup to
    // fall back.
    game.globals["texts"].table().set("MINIGAME_WHACKPUNCH_COUNTER", {});
    const auto& gym = open<WhackPunch>({"WhackPunch", 4});
    EXPECT_EQ(gym.counterLabel().text(), "4 to go");
    EXPECT_TRUE(gym.child("counter_plate").screenBounds().contains(gym.counterLabel().screenBounds().center()))
        << "the count stands on its plate, clear of the corner";
    EXPECT_GT(gym.counterLabel().screenBounds().x, gym.child("counter_plate").screenBounds().x + 80);
}

TEST_F(WhackPunchTest, TheContainerWaitsForTheLastOfOverlappingPunches) {
    const auto& gym = open<WhackPunch>({"WhackPunch", 4}, table("{numToDo = 2, punchInterval = 600}"));
    for (int i = 0; i < 2; ++i) {
        runUntil([&] { return !gym.targets().empty(); });
        tap(*gym.targets().front());
    }
    ASSERT_TRUE(container->isWon());
    // Measured from the second catch, the container is still held after 750 ms and free by 1100
    // ms. The first punch ending must not free it early.
    run(750);
    EXPECT_FALSE(container->allowMinigameEnd);
    run(350);
    EXPECT_TRUE(container->allowMinigameEnd);
}

}  // namespace
}  // namespace cw
