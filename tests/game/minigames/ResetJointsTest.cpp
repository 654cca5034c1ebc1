/*
 * Pushes dislocated bones along their rails and checks their progress, the picture of their goal
 * and the tutorial's arrows. Progress outlives a release, so a later drag adds to what an earlier
 * one gained.
 */
#include "game/minigames/games/ResetJoints.h"

#include "support/MinigameTest.h"

namespace cw {
namespace {

using ResetJointsTest = MinigameTest;

TEST_F(ResetJointsTest, ABoneMovesOnlyForwardsAlongItsRailAndKeepsWhatItHasGained) {
    const auto& joint = open<ResetJoints>({"ResetJoints", 11}).joints().front();
    // The bone covers 0.6 of the finger's travel, so a rail of 150 units asks for a drag of 250.
    const Vec2 wholeDrag = joint.rail() / 0.6;
    Vec2 grab = joint.bone->screenBounds().center();
    press(grab);
    // Swapping the components and negating one turns the drag by a right angle, which leaves no
    // part of it along the rail.
    moveTo(grab + Vec2{-wholeDrag.y, wholeDrag.x});
    EXPECT_NEAR(joint.progress, 0, 1e-6) << "across the rail";
    moveTo(grab + wholeDrag * 0.5);
    moveTo(grab - wholeDrag);
    release(grab - wholeDrag);
    // Pulling back past the start loses nothing: the bone stays halfway between its two ends.
    EXPECT_NEAR(joint.bone->position.x, (672.03 + 522.56) / 2, 1e-3);

    grab = joint.bone->screenBounds().center();
    press(grab);
    moveTo(grab + wholeDrag * 0.49);
    EXPECT_FALSE(joint.done);
    // The half already gained plus 0.49 makes 0.99, just short of the end. With 0.51 the sum is
    // 1.01, and the bone stops exactly at its goal.
    moveTo(grab + wholeDrag * 0.51);
    EXPECT_TRUE(container->isWon());
    EXPECT_EQ(joint.bone->position, (Vec2{522.56, 181.76}));
}

TEST_F(ResetJointsTest, ALooseBonesPlaceShowsInFrontOfItUntilTheBoneIsBack) {
    const auto& joint = open<ResetJoints>({"ResetJoints", 2}).joints().front();
    const auto order = joint.bone->parent()->children();
    // This local lambda hides the fixture's function of the same name. A greater index means drawn
    // later, and so in front.
    const auto at = [&](const GameNode* node) { return std::ranges::find(order, node) - order.begin(); };
    EXPECT_GT(at(joint.example.get()), at(joint.bone.get())) << "the bone would hide it";
    run(300);
    EXPECT_GT(joint.example->alpha, 0.3);
    const Vec2 grab = joint.bone->screenBounds().center();
    press(grab);
    moveTo(grab + joint.rail() / 0.6 * 1.1);
    ASSERT_TRUE(joint.done);
    run(300);
    EXPECT_EQ(joint.example->alpha, 0) << "nor tint the bone once it is back";
}

TEST_F(ResetJointsTest, LettingGoEarlyInTheTutorialPointsAtTheBoneAgain) {
    const auto& joint = open<ResetJoints>({.className = "ResetJoints", .tutorial = true}).joints().front();
    press(joint.bone->screenBounds().center());
    // While the bone is held the first arrow has no target; letting go too early brings it back.
    EXPECT_FALSE(game.hints.arrowTarget("ResetJoints_tutorial1"));
    release(joint.bone->screenBounds().center());
    EXPECT_EQ(container->tutorialState, 1);
    EXPECT_EQ(game.hints.arrowTarget("ResetJoints_tutorial1"), joint.bone.get());
    EXPECT_FALSE(game.hints.arrowTarget("ResetJoints_tutorial2"));
}

}  // namespace
}  // namespace cw
