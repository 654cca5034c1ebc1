/*
 * Draws people with `Figure` and `Portrait` and checks them by what can be measured from outside:
 * the top of the head, the tray's place, the number of vertices in a frame, and pixels. Poses are
 * also read straight from the rig library and sampled between their keys. The first group of tests
 * works on the draw list and on geometry; the second captures whole frames, because covering and
 * fading show only in the finished picture.
 */
#include "core/Curves.h"
#include "game/characters/rig/Figure.h"
#include "game/characters/rig/Portrait.h"
#include "game/characters/rig/RigLibrary.h"
#include "support/GameTest.h"

namespace cw {
namespace {

class FigureTest : public GameTest {
protected:
    // Built with the fixture, after its base has set up the game, so each test starts with one
    // figure in the scene.
    Figure& figure = scene().add<Figure>({{"look", "ambrel"}, {"x", 1000}, {"y", 1000}});
};

TEST_F(FigureTest, EveryLookAndPoseIsDrawnFromOneTexture) {
    for (const std::string& look : game.rig().lookIds()) {
        for (const char* pose : {"walk", "writing"}) scene().add<Figure>({{"look", look}, {"pose", pose}});
    }
    for (const std::string& pose : game.rig().poseNames()) scene().add<Figure>({{"pose", pose + "_left"}});

    int texturedBatches = 0;
    // Batches without a texture are not counted. A look or pose with a texture of its own would
    // need a further batch and raise the sum above 1.
    for (const DrawList::Batch& batch : game.buildFrame().batches) texturedBatches += batch.texture != nullptr;
    EXPECT_EQ(texturedBatches, 1);
}

TEST_F(FigureTest, UnknownNamesAreFaultsAndLeaveSomebodyStanding) {
    // The three faults are announced before the calls that raise them.
    for (const char* part : {"nobody", "moonwalk", "peckish"}) expectFault(part);
    figure.setLook("nobody");
    figure.show("moonwalk");
    figure.setEmotion("peckish");
    // Raises no fault: four calls are made here, but only three faults are expected.
    figure.setAppearance("stationary", "stationary");

    EXPECT_EQ(game.log.faults().size(), 3u);
    // Measured from the figure's own origin and not from the scene, where it stands at y = 1000:
    // the head is about 320 units above the feet.
    EXPECT_NEAR(figure.headTop().y, -320, 15);
    EXPECT_TRUE(figure.hasPose("work_up"));
    EXPECT_FALSE(figure.hasPose("work_sideways"));
}

TEST_F(FigureTest, ALoopRunsThroughItsKeysWithoutAJump) {
    const Pose& walk = *game.rig().findPose("walk").pose;
    const auto stride = [&](double frame) { return walk.at(frame).feet[Stance::left].forward; };
    // Frame 4 falls on key 2, so there are two frames to a key.
    EXPECT_DOUBLE_EQ(stride(4), walk.keys[2].feet[Stance::left].forward);
    // Starts below 0, so that the join between the last key and the first is crossed as well. No
    // step of 0.05 frames may move the foot by more than 2 units.
    for (double frame = -1; frame < 9; frame += 0.05) EXPECT_NEAR(stride(frame), stride(frame + 0.05), 2) << frame;
}

TEST_F(FigureTest, APoseThatIsNoLoopEndsOnItsLastKey) {
    const Pose& give = *game.rig().findPose("give").pose;
    // Throughout its last frame the pose rests on the last key; a loop would already be on its way
    // back to the first.
    for (const double beforeEnd : {1.0, 0.01}) {
        EXPECT_NEAR(give.at(give.frameCount - beforeEnd).bow, give.keys.back().bow, 1e-9);
    }
}

TEST_F(FigureTest, AChangeOfPoseIsBlendedAndAnAppearanceChangesTheWalk) {
    figure.direction = Direction::Right;
    figure.show("walk");
    run(300);
    const Vec2 walking = figure.headTop();

    figure.setAppearance("run", "run");
    // No time has passed since the change, so the blend is still at its start and the head has not
    // moved.
    EXPECT_LT(math::distance(figure.headTop(), walking), 0.01);
    run(300);
    EXPECT_GT(figure.headTop().x, walking.x + 10);

    figure.removeAppearance("run");
    run(300);
    // Only roughly the same place, as the walk has gone on meanwhile.
    EXPECT_LT(math::distance(figure.headTop(), walking), 2);
}

TEST_F(FigureTest, ALoadShowsWhicheverWayItIsPutOn) {
    const auto drawnSize = [this] { return game.buildFrame().vertices.size(); };
    figure.setAppearance("carry", "carry");
    // Taken with the carrying arms already in place, so that any growth comes from the load alone.
    const std::size_t emptyHanded = drawnSize();

    figure.setAppearance("box", "box");
    EXPECT_GT(drawnSize(), emptyHanded);
    figure.removeAppearance("box");
    figure.setEmotion("box");
    EXPECT_GT(drawnSize(), emptyHanded);
    figure.setEmotion("");
    EXPECT_EQ(drawnSize(), emptyHanded);
}

TEST_F(FigureTest, AHugDrawsBothPeople) {
    figure.show("hugging-from-left");
    const std::size_t alone = game.buildFrame().vertices.size();
    figure.show("hug-sennet");
    // Half as many vertices again is more than a change of pose would add, so it stands for a
    // second person.
    EXPECT_GT(game.buildFrame().vertices.size(), alone * 3 / 2);
}

TEST_F(FigureTest, TheTrayIsHeldOutInTheDirectionOfTheWalk) {
    figure.carrying = true;
    figure.direction = Direction::Right;
    const Vec2 right = figure.trayPosition();
    figure.direction = Direction::Left;

    // Beyond half the body's width, the tray is clear of the body. The other direction only
    // mirrors x and keeps the height.
    EXPECT_GT(right.x, figure.bodyBounds().width / 2);
    EXPECT_EQ(figure.trayPosition(), (Vec2{-right.x, right.y}));
}

using RenderedFigureTest = RenderedGameTest;

TEST_F(RenderedFigureTest, NothingShowsBelowABlanketOrAPortrait) {
    // Sampled in a corner before anybody is added.
    const Pixel background = pixelAt({5, 5});
    Figure& patient = scene().add<Figure>({{"look", "ambrel"}, {"pose", "sad"}, {"x", 400}, {"y", 1000}});
    patient.posture = Posture::Lying;
    Portrait& portrait = scene().add<Portrait>({{"look", "room1_kid_male"}, {"anchor", "bottom"}, {"x", 1200}});
    // Puts the portrait's lower edge, its anchor, at the height of the bed, where the patient's
    // blanket ends too. One pair of pixels, 10 units above and below, then serves for both.
    portrait.position.y = 1000 - Figure::bedHeight;
    portrait.setSize({500, 550});
    run(frameMs);

    const Bitmap frame = game.capture();
    for (const double x : {400, 1200}) {
        EXPECT_NE(pixelAt(frame, {x, 1000 - Figure::bedHeight - 10}), background);
        EXPECT_EQ(pixelAt(frame, {x, 1000 - Figure::bedHeight + 10}), background);
    }
}

TEST_F(RenderedFigureTest, AFadingFigureShowsNoneOfItsHiddenLayers) {
    // Three captures of one place: without the figure, with it solid, and with it at half alpha.
    const Bitmap empty = game.capture();
    Figure& figure = scene().add<Figure>({{"look", "ambrel"}, {"x", 400}, {"y", 1000}});
    const Bitmap solid = game.capture();
    figure.alpha = 0.5;
    const Bitmap faded = game.capture();

    for (double y = 720; y < 900; y += 6) {
        // The faded pixel must lie midway: with 200 behind and 100 solid, 150. If each layer were
        // faded by itself, the hidden ones would shine through and shift the value.
        const double halfway = (pixelAt(empty, {420, y}).g + pixelAt(solid, {420, y}).g) / 2.0;
        EXPECT_NEAR(pixelAt(faded, {420, y}).g, halfway, 4) << y;
    }
}

}  // namespace
}  // namespace cw
