/*
 * Has the resident speak and checks where she and her balloon appear, on the default screen and on
 * a wide one. A first message with nothing in the way gives the place that the later ones are
 * compared with.
 */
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

    // The piece is put in the middle of where the balloon has just been, so repeating the message
    // would cover it.
    Sprite& piece = node.addSprite({}, node.toLocal(asked.center()), anchors::center);
    piece.setSize({120, 120});
    resident.keepInView(piece);
    // Growing the balloon by 60, half the piece's side, and testing for the piece's centre amounts
    // to asking whether the balloon touches the piece at all.
    EXPECT_FALSE(speak().grown(60).contains(asked.center()));

    piece.remove();
    run(50);
    // A removed piece no longer counts, although nothing told her to stop keeping it in view.
    EXPECT_EQ(speak().center(), asked.center());
}

struct WideScreenResidentTest : MinigameTest {
    WideScreenResidentTest() : MinigameTest({.width = 1366, .height = 768}) {}
};

TEST_F(WideScreenResidentTest, HerPlacesAreThoseOfTheNarrowScreenInTheMiddleAndHerBalloonsSitOnHer) {
    open({"ClickGame"});
    Resident& resident = container->resident();
    EXPECT_EQ(resident.messageDialogOffset, (Vec2{0, 20}));
    // The narrow screen is 2048 units wide and lies in the middle, so half of the extra width
    // shifts her places to the right.
    const double sideBand = (engine.getUnitWidth() - 2048) / 2;
    ASSERT_GT(sideBand, 300);
    const auto tipAfterSaying = [&](Vec2 offset) {
        resident.messageDialogOffset = offset;
        container->showResidentMessage("Stitch_tutorial1", 1, Minigame::Answer::None, Vec2{1000, 700});
        run(500);
        EXPECT_EQ(resident.toGlobal({}), (Vec2{1000 + sideBand, 700}));
        return resident.balloon()->parent()->toGlobal(resident.balloon()->position);
    };
    EXPECT_EQ(tipAfterSaying({0, 20}) - tipAfterSaying({}), (Vec2{0, 20}));
}

}  // namespace
}  // namespace cw
