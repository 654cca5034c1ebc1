/*
 * Moves a fish step by step through Swim and checks its facing while it swims left and while it
 * stands still, for both settings of WhenStill.
 */
#include "game/rooms/Swim.h"

#include "engine/nodes/GameNode.h"
#include "support/EngineTest.h"

namespace cw {
namespace {

using SwimTest = EngineTest;

TEST_F(SwimTest, AFishFacesLeftOnlyWhileItSwimsLeftUnlessToldToKeepItsFacing) {
    for (const Swim::WhenStill still : {Swim::WhenStill::KeepFacing, Swim::WhenStill::FaceRight}) {
        GameNode& fish = scene().newChild({{"x", 1000}, {"y", 500}});
        // Waters wholly to its left.
        Swim swim(fish, Rect::fromEdges(100, 400, 200, 600), still);
        swim(0);
        EXPECT_FALSE(fish.flipHorizontal) << "it has not moved yet";
        swim(500);
        EXPECT_LT(fish.position.x, 1000);
        EXPECT_TRUE(fish.flipHorizontal);
        // A step of no time moves nothing, so the fish counts as still. KeepFacing leaves it
        // flipped to the left, FaceRight turns it back.
        swim(0);
        EXPECT_EQ(fish.flipHorizontal, still == Swim::WhenStill::KeepFacing);
        fish.remove();
    }
}

}  // namespace
}  // namespace cw
