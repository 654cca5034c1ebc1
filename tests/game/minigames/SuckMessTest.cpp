/*
 * Holds the suction nozzle over spots of mess and checks how they shrink or grow back, which
 * pictures are shown and how the tutorial's messages come and go. The press comes first and the
 * finger stays down between scrubs, so one hold can pass over several spots until it is released.
 */
#include "game/minigames/games/SuckMess.h"

#include "game/minigames/Resident.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

struct SuckMessTest : MinigameTest {
    // The nozzle's tip lies away from the finger, so the finger aims beside the spot by that
    // offset.
    Vec2 fingerFor(const SuckMess::Mess& mess) const { return at(mess.desc.position - SuckMess::tipOffset); }

    /// Moves the nozzle over the spot by `speed` units in each 40 ms.
    void scrub(const SuckMess::Mess& mess, double speed, double ms) {
        for (int i = 0; i < ms / frameMs && !mess.done; ++i) {
            // Odd and even frames swap between two points, so the nozzle keeps its speed without
            // leaving the spot. Speed 0 holds it still.
            moveTo(fingerFor(mess) + Vec2{i % 2 * speed * frameMs / 40, 0});
            run(frameMs);
        }
    }
};

TEST_F(SuckMessTest, ARefillingSpotGrowsUnlessTheNozzleMovesFastEnough) {
    const auto& mess = open<SuckMess>({.className = "SuckMess", .variation = 7, .timed = false}).messes().front();
    press(fingerFor(mess));
    // A speed of 18 is too slow: the spot grows until its scale stops at 1.5. From there, speed 40
    // needs more than 4400 ms and at most about 4900.
    scrub(mess, 18, 15'000);
    EXPECT_NEAR(mess.box->scale.x, 1.5, 0.01) << "its largest size";
    scrub(mess, 40, 4400);
    EXPECT_FALSE(mess.done);
    scrub(mess, 40, 500);
    EXPECT_TRUE(container->isWon());
}

TEST_F(SuckMessTest, ItShowsItsOwnLungsBesideThoseOfAnEarlierGame) {
    Table desc = minigames::describeContainer(game, {"SuckMess", 2});
    // The container is given a child with the same name as one of the game's own pictures, which
    // must not keep the game from adding its own.
    desc.set("children", table(R"({{name = "lung-left"}})"));
    const auto& opened = dynamic_cast<Minigame&>(scene().openDialog(desc));
    EXPECT_TRUE(opened.game().getChild("lung-left"));
}

TEST_F(SuckMessTest, TheNextSuctionTakesTheTipAwayAndSheWatchesWhileTheSuckingGoesOn) {
    const auto& suction = open<SuckMess>({.className = "SuckMess", .tutorial = true});
    const Resident& resident = container->resident();
    press(fingerFor(suction.messes().front()));
    scrub(suction.messes().front(), 40, 2000);
    ASSERT_EQ(container->tutorialState, 3);
    ASSERT_TRUE(resident.balloon());

    const SuckMess::Mess& next = suction.messes()[1];
    // One frame of suction on the next spot is enough to take the balloon away.
    scrub(next, 40, frameMs);
    EXPECT_FALSE(resident.balloon());
    // The nozzle stays on the spot without moving, so the spot is not finished and she keeps
    // watching. She leaves after the release.
    scrub(next, 0, 1500);
    ASSERT_FALSE(next.done);
    EXPECT_TRUE(resident.isShown());
    release(at({}));
    run(1500);
    EXPECT_FALSE(resident.isShown());
    EXPECT_EQ(container->tutorialState, 3);
}

TEST_F(SuckMessTest, TheClosingMessageIsShownOnce) {
    const auto& suction = open<SuckMess>({.className = "SuckMess", .tutorial = true});
    press(fingerFor(suction.messes().front()));
    for (const SuckMess::Mess& mess : suction.messes()) scrub(mess, 40, 2000);
    release(at({}));
    const Handle<GameNode> button = container->answerButton();
    run(500);
    // A message shown again would replace the button and leave this handle empty or different.
    // Checking it first keeps two empty handles from passing as equal.
    ASSERT_TRUE(button);
    EXPECT_EQ(button, container->answerButton());
}

}  // namespace
}  // namespace cw
