/*
 * Steps a nightmare through time and checks that it borrows the heroine and gives her back, then
 * plays a challenge in which two characters share the work. A nightmare is started from a table of
 * steps and holds the heroine in its own layer while it lasts. The amounts of time run between
 * checks follow the lengths of those steps, so a change to one length moves the checks after it.
 */
#include <gmock/gmock.h>

#include "core/Fault.h"
#include "game/level/Tray.h"
#include "game/rooms/DreamFigure.h"
#include "game/rooms/Nightmare.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class NightmareTest : public LevelTest {
protected:
    Handle<Nightmare> dream(std::string_view steps) { return Nightmare::start(level(), table(steps)); }
    bool isDreaming() { return level().getField("inNightmare").isTrue(); }
    // Looks up the ghost by name and climbs to the figure that holds it, so the character must
    // already have entered.
    DreamFigure& dreamt(const std::string& who) { return *level().child("ghost_" + who).ancestor<DreamFigure>(); }
};

TEST_F(NightmareTest, DarkensTheRoomAndPutsTheHeroineBackWhereSheWas) {
    // Her place among her siblings has to be restored too, so she starts once behind the others
    // and once in front of them.
    for (const bool isLast : {false, true}) {
        openLevel();
        isLast ? hero().bringToFront() : hero().sendToBack();
        const std::vector<GameNode*> before = level().gameLayer().children();
        const Vec2 place = hero().position;

        const Handle<Nightmare> layer = dream(R"({{"enter", "dorran", "left"}, {"scale", "dorran"}})");
        run(2400);
        const GameNode& blackOut = *layer->children().front();
        EXPECT_EQ(blackOut.blend, Blend::Normal);
        EXPECT_NEAR(blackOut.alpha, 0.57, 0.001);
        EXPECT_EQ(hero().parent(), layer.get());

        run(300);
        EXPECT_EQ(blackOut.alpha, 1);
        EXPECT_TRUE(isDreaming());
        // The dream ends before its layer does: the flag drops first, and the layer is still there
        // to fade.
        run(300);
        EXPECT_FALSE(isDreaming());
        ASSERT_TRUE(layer);

        run(4000);
        EXPECT_FALSE(layer);
        EXPECT_EQ(level().gameLayer().children(), before);
        EXPECT_NEAR(hero().position.x, place.x, 0.001);
        EXPECT_NEAR(hero().position.y, place.y, 0.001);
    }
}

TEST_F(NightmareTest, AnExitAndAMoveGoOnBesideTheNextEntry) {
    openLevel();
    dream(R"({{"enter", "quillan", "right"}, {"enter", "torvin", "left", {100, 0}},
              {"exit", "quillan"}, {"pos", "torvin", {-100, 0}}, {"enter", "marisot", "left"}})");
    const Handle<Character> leaver = dreamt("quillan").figure();
    // By now the exit, the move and the last entry are all under way. Torvin, going from 100 to
    // -100, is near 50, a quarter of the way.
    run(5000);
    EXPECT_NEAR(leaver->alpha, 0.5, 0.05);
    EXPECT_LT(leaver->position.x, -100);
    EXPECT_NEAR(dreamt("torvin").position.x, 50, 8);
    EXPECT_NEAR(dreamt("marisot").alpha, 0.35, 0.05);
    EXPECT_GT(dreamt("marisot").figure().position.x, 100);

    run(2500);
    // The handle reads as empty once the figure it pointed to is gone.
    EXPECT_FALSE(leaver);
    EXPECT_EQ(dreamt("torvin").position.x, -100);
}

TEST_F(NightmareTest, RefusesStepsThatMakeNoSense) {
    openLevel();
    // In turn: a second entry of somebody already there, an animation after an exit, and a move
    // without a target.
    for (const char* steps : {R"({{"enter", "torvin", "left"}, {"enter", "torvin", "left"}})",
                              R"({{"enter", "torvin", "left"}, {"exit", "torvin"}, {"animation", "torvin", "2"}})",
                              R"({{"enter", "torvin", "left"}, {"pos", "torvin"}})"}) {
        EXPECT_THROW(dream(steps), Fault) << steps;
        // Gives a half-started dream time to show itself; a refused one must leave the heroine in
        // her own layer.
        run(100);
        EXPECT_FALSE(isDreaming());
        EXPECT_EQ(hero().parent(), &level().gameLayer());
    }
}

using RadiologyTest = LevelTest;

TEST_F(RadiologyTest, PemmyFetchesInTheLastChallengeAndTheHeroineDoesTheRest) {
    game.scenes().showScene<LevelScene>({{"level", "radiology_c5"}, {"startShift", true}});
    run(100);
    Character& pemmy = object<Character>("pemmy");
    EXPECT_EQ(pemmy.currentWalkSpeed(), 2800);
    EXPECT_EQ(object("button#gel").chooseWorkCharacter(), &pemmy);
    EXPECT_EQ(object("register").chooseWorkCharacter(), &hero());

    object("button#gel").click();
    ASSERT_TRUE(runQueueOf(pemmy));
    // Pemmy does the fetching, yet the gel lands on the tray that the heroine uses.
    EXPECT_EQ(level().getTray(hero())->countProduct("#gel"), 1);
}

}  // namespace
}  // namespace cw
