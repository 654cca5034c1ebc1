/*
 * Checks how pumps drive the ball of the anaesthetic machine, how time in the zone wins, how the
 * tutorial follows the ball, and whose face is drawn under the mask. The ball rests at y 905 and
 * its highest point is 174, so rising means a falling y and a negative speed. The face tests need
 * a real level with a script and therefore use a fixture of their own, which opens the dialog on
 * the level scene.
 */
#include "game/minigames/games/Anaesthetic.h"

#include "engine/nodes/Button.h"
#include "game/characters/rig/Figure.h"
#include "game/characters/rig/Portrait.h"
#include "support/LevelTest.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using AnaestheticTest = MinigameTest;

TEST_F(AnaestheticTest, OnePumpLiftsTheBallALittleAndAPumpBreaksAFastFall) {
    const auto& machine = open<Anaesthetic>({"Anaesthetic", 2});
    tap(machine.pumpButton());
    // The speed turns from negative to zero or more at the top of the flight, so the loop ends at
    // the peak, about 65 above the rest position.
    runUntil([&] { return machine.ballSpeed() >= 0; });
    EXPECT_NEAR(machine.ballY(), 905 - 65, 15);
    run(1000);
    EXPECT_EQ(machine.ballY(), 905);

    // Ten pumps without a pause carry the ball to the upper end; passing through the zone at that
    // speed earns no held time.
    for (int i = 0; i < 10; ++i) tap(machine.pumpButton());
    ASSERT_TRUE(runUntil([&] { return machine.ballY() == 174; }));
    EXPECT_EQ(machine.heldTime(), 0) << "it shot through the zone";
    runUntil([&] { return machine.ballSpeed() > 500; });
    tap(machine.pumpButton());
    // A single pump takes a fall of more than 500 down to under 130 at once.
    EXPECT_LT(machine.ballSpeed(), 130);
}

TEST_F(AnaestheticTest, ABallAtRestInTheMiddleOfTheZoneWinsSoonest) {
    // Both edges of the zone lie at 905, so the resting ball is exactly in its middle. The win
    // comes between 1,900 and 2,050 ms of running, sooner than the required 2,200.
    open({"Anaesthetic", 3}, table("{zoneMaxY = 905, zoneMinY = 905, requiredTime = 2200}"));
    run(1900);
    EXPECT_FALSE(container->finished());
    run(150);
    EXPECT_TRUE(container->isWon());
}

TEST_F(AnaestheticTest, TheTutorialFollowsTheBallBackToTheBottom) {
    const auto& machine = open<Anaesthetic>({.className = "Anaesthetic", .tutorial = true});
    answer();
    run(300);
    // Either way pumping leads to state 2. After one pump the ball drops back and the tutorial
    // returns to state 1; after ten it moves on to 4.
    for (const auto& [pumps, step] : {std::pair{1, 1}, {10, 4}}) {
        for (int i = 0; i < pumps; ++i) tap(machine.pumpButton());
        EXPECT_EQ(container->tutorialState, 2);
        run(4000);
        EXPECT_EQ(container->tutorialState, step);
    }
}

/// Who lies under the mask, in a room that may name someone.
class AnaestheticLookTest : public LevelTest {
protected:
    // Opens the game with up to three sources for the look: the level script, the game's own
    // traits and a patient. An empty patient creates no character, so the request goes out without
    // one.
    std::string lookUnderTheMask(const std::string& script, const std::string& traits, const std::string& patient) {
        openLevel(script);
        MinigameRequest request{"Anaesthetic", 2};
        if (!patient.empty()) {
            request.patient = level().createCharacter(table("{class = 'Patient', traits = '" + patient + "'}"));
        }
        Table desc = minigames::describeContainer(game, request);
        desc["gameDesc"].table().set("traits", traits);
        auto& machine = dynamic_cast<Minigame&>(levelScene().openDialog(desc)).game();
        std::string look;
        machine.forEachDescendant<Portrait>([&](Portrait& face) { look = face.figure().look(); });
        return look;
    }
};

TEST_F(AnaestheticLookTest, TheRoomsChoiceComesFirstThenTheGamesThenThePatientsThenAStandIn) {
    // The expectations drop the strongest remaining source one after another, so each next one in
    // rank comes to light.
    const std::string surgery = "levelDesc.minigamePatientTraits = 'room6_dad'";
    EXPECT_EQ(lookUnderTheMask(surgery, "room6_onbed_male", "room1_teen_female"), "room6_dad");
    EXPECT_EQ(lookUnderTheMask("", "room6_onbed_male", "room1_teen_female"), "room6_onbed_male");
    EXPECT_EQ(lookUnderTheMask("", "", "room1_teen_female"), "room1_teen_female");
    EXPECT_EQ(lookUnderTheMask("", "", ""), "room1_normal_female");
}

}  // namespace
}  // namespace cw
