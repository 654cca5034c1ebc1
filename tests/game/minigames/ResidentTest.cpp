#include "game/minigames/Resident.h"

#include "engine/nodes/Sprite.h"
#include "game/objects/BalloonDialog.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using ResidentTest = MinigameTest;

TEST_F(ResidentTest, SheStepsAsideOnlyForWhatSheWouldCover) {
    MinigameNode& node = open({"ClickGame"});
    Resident& resident = container->resident();
    const auto speak = [&] {
        container->showResidentMessage("Stitch_tutorial1", 1, Minigame::Answer::None, Vec2{1000, 700});
        run(500);
        return resident.balloon()->bodyOnScreen();
    };
    const Rect asked = speak();

    Sprite& piece = node.addSprite({}, node.toLocal(asked.center()), anchors::center);
    piece.setSize({120, 120});
    resident.keepInView(piece);
    EXPECT_FALSE(speak().grown(60).contains(asked.center()));

    piece.remove();
    run(50);
    EXPECT_EQ(speak().center(), asked.center());
}

}  // namespace
}  // namespace cw
