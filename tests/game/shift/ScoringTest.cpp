/*
 * Checks how points, bonuses and checkouts come about when patients are treated and paid for. The
 * fixture is itself an observer of the shift and collects what it hears in three lists, while the
 * tests drive the hero with send and workAt. Each startShift brings a new shift, so the observer
 * has to be added again after it, but the lists and the player carry over between shifts of the
 * same test.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Player.h"
#include "game/minigames/Minigame.h"
#include "support/ShiftTest.h"

namespace cw {
namespace {

using testing::ElementsAre;

// The lists grow until a test empties them, also across several shifts, so a loop must either
// expect the sum or clear them.
class ScoringTest : public ShiftTest, public ShiftObserver, public Tracked {
protected:
    void onQuickBonus(QuickBonus bonus) override { bonuses.push_back(bonus); }
    void onServedFromTrayLoad(int patients) override { trayLoads.push_back(patients); }
    void onCheckout(const Checkout& checkout) override { checkouts.push_back(checkout); }

    std::vector<QuickBonus> bonuses;
    std::vector<int> trayLoads;
    std::vector<Checkout> checkouts;
};

TEST_F(ScoringTest, QuickBonusesAreEarnedOnceTheyAreIntroduced) {
    // The shift without bonuses comes first, so the list must still be empty when the second
    // begins. The four bonuses at the end then belong to the second shift alone.
    for (const bool isDue : {false, true}) {
        startShift(isDue ? "" : "levelDesc.introductions.quickBonusses = {ep = 8, shift = 1}");
        shift().addObserver(*this);
        Patient& patient = admit("todo = {'talk', 'talk'}");
        send(patient, "bed");
        if (isDue) {
            // The caption's two words stand on two lines, and the points on a third.
            const GameNode& floater = *level().floaterLayer().children().back();
            // The floater was added last, so it is the layer's last child, and its caption is its
            // first. The cast to a reference throws if that order changes.
            const auto& caption = dynamic_cast<const Label&>(*floater.children().front());
            EXPECT_THAT(caption.text(), testing::StartsWith(game.texts().getText("QUICK_ASSIGN_BONUS") + "\n+"));
            EXPECT_EQ(caption.textLayout().lines.size(), 3) << caption.text();
        }
        workAt(patient);
        workAt(patient);
        if (!isDue) {
            EXPECT_THAT(bonuses, ElementsAre());
        }
    }
    EXPECT_THAT(bonuses,
                ElementsAre(QuickBonus::Assign, QuickBonus::Treatment, QuickBonus::Chain, QuickBonus::Treatment));
    EXPECT_EQ(score(), 2 * 2 + 4 + 1) << "the second treatment's heart does not fit, and scores at once";
}

TEST_F(ScoringTest, TheTreatmentPointsOfAMinigameSayHowItWent) {
    // Both outcomes start from the same shift. A win is forced by hand, and without it the
    // minigame is left to run until its time is up.
    for (const auto& [isWon, captionId] : {std::pair{true, "MINIGAME_WELL_DONE"}, {false, "MINIGAME_TIME_UP"}}) {
        startShift("levelDesc.treatments.bubbles = {station = 'bed', minigame = 'BubbleTap', color = '2'}");
        game.player().markTutorialSeen("BubbleTap");
        Patient& patient = admit("todo = {'bubbles', 'talk'}");
        send(patient, "bed");
        tap(patient);
        ASSERT_TRUE(runUntil([&] { return dynamic_cast<Minigame*>(scene().topDialog()); }, 5000));
        if (isWon) dynamic_cast<Minigame&>(*scene().topDialog()).gameWon();
        const std::string expected = game.texts().getText(captionId) + "\n+";
        const auto isShown = [&] {
            bool found = false;
            // The caption sits somewhere below the layer, so all labels are searched. Only the
            // text up to the plus sign is compared, which leaves the number of points open.
            level().floaterLayer().forEachDescendant<Label>(
                [&](const Label& label) { found |= label.text().starts_with(expected); });
            return found;
        };
        // The long limit covers the lost case, in which the minigame's whole time has to pass
        // first.
        EXPECT_TRUE(runUntil(isShown, 30'000)) << captionId;
    }
}

TEST_F(ScoringTest, CounterPatientsQueueAloneAndOnlyThoseWhoAreServedPayTogether) {
    startShift("levelDesc.triggers[1].todo = {'#pill1'}");
    shift().addObserver(*this);
    Patient& unserved = admit("todo = {'#pill1'}");
    Patient& second = admit("todo = {'#pill1'}, healthDropTime = 99000");
    Patient& third = admit("todo = {'#pill1'}, healthDropTime = 99000, noGold = true");
    // Three patients fill the desk, so the fourth takes a seat and can move up only when somebody
    // leaves.
    Patient& late = admit("todo = {'#pill1'}");
    EXPECT_EQ(late.place(), &object("seat"));

    // Both pills are fetched before anyone is served. The two patients are then served from one
    // tray load, and the count reported rises from 1 to 2.
    workAt(object("pill1"));
    workAt(object("pill1"));
    workAt(second);
    workAt(third);
    EXPECT_THAT(trayLoads, ElementsAre(1, 2));

    // A chain that is already running shows the reset: a checkout of only two patients ends it at
    // 0.
    game.player().gameStats.comboCheckoutChain = 5;
    workAt(object("register"));
    ASSERT_EQ(checkouts.size(), 1u);
    // The first in the queue was never served and is left out, though the patient stands at the
    // same desk. Of the two who pay, the one with noGold is not counted as golden, so that makes
    // one.
    EXPECT_THAT(checkouts[0].patients, ElementsAre(&second, &third));
    EXPECT_EQ(checkouts[0].golden, 1);
    EXPECT_EQ(checkouts[0].comboScore, 3);
    EXPECT_EQ(game.player().gameStats.comboCheckoutChain, 0);
    // The third stands nearest the way out, so pays and goes first, and nobody walks through the others.
    run(250);
    // They leave one after the other: one is served within 250 ms, the second within 650 ms.
    EXPECT_EQ(shift().result().served, 1);
    run(400);
    EXPECT_EQ(shift().result().served, 2);
    EXPECT_EQ(unserved.state(), State::Placed);
    EXPECT_EQ(late.place(), &object("desk"));
}

TEST_F(ScoringTest, ThreeGroupsLengthenTheComboChainAndFiveEarnTheLargestCombo) {
    struct Case {
        std::size_t groups;
        int comboScore;
    };
    // Three groups score the value set for three, which is 5. Five groups score the value set for
    // four, which is 8, as that is the largest step.
    for (const Case& each : {Case{3, 5}, Case{5, 8}}) {
        // The desk is given five spots so that the larger case can queue entirely at the counter,
        // and the two combo values are set apart to tell the steps from each other.
        startShift(R"(levelDesc.triggers[1].todo = {'#pill1'}
                      levelDesc.values.comboCheckout3 = 5
                      levelDesc.values.comboCheckout4 = 8
                      levelDesc.overrides = {desk = {spots = {{1200, 1400}, {1350, 1400}, {1500, 1400}, {1650, 1400},
                                                              {1800, 1400}}}})");
        shift().addObserver(*this);
        checkouts.clear();
        // Starts at 1 so that lengthening shows as 2, while a reset would show as 0.
        game.player().gameStats.comboCheckoutChain = 1;
        std::vector<Patient*> queue;
        // Everybody is admitted before anyone is served, so all groups wait together and pay in a
        // single checkout. The slow health drop keeps them patient meanwhile.
        for (std::size_t i = 0; i < each.groups; ++i)
            queue.push_back(&admit("todo = {'#pill1'}, healthDropTime = 99000"));
        for (Patient* patient : queue) {
            workAt(object("pill1"));
            workAt(*patient);
        }
        workAt(object("register"));
        ASSERT_EQ(checkouts.size(), 1u);
        EXPECT_EQ(checkouts[0].patients.size(), each.groups);
        EXPECT_EQ(checkouts[0].comboScore, each.comboScore);
        EXPECT_EQ(game.player().gameStats.comboCheckoutChain, 2);
    }
}

TEST_F(ScoringTest, APatientWhoseCareRanPastTwoNeedsTipsOneMoreForEachFurtherNeed) {
    std::vector<int> paid;
    for (const std::string_view todo : {"'talk'", "'talk', 'talk'", "'talk', 'talk', 'talk', 'talk'"}) {
        startShift();
        // The patient leaves the level after paying, so a plain reference would dangle. The handle
        // turns empty instead, and the loop below waits for that.
        const Handle<Patient> patient =
            admit("todo = {" + std::string(todo) + "}, healthDropTime = 99000, noGold = true");
        send(*patient, "bed");
        while (patient->state() == State::Placed) workAt(*patient);
        ASSERT_TRUE(runUntil([&] { return patient->state() == State::Paying; }));
        // Full hearts in all three rounds rule them out as the cause of a difference in pay.
        ASSERT_EQ(patient->hearts.count, patient->hearts.max);
        // Taken just before the register, so points earned by the treatments themselves stay out
        // of the sum.
        const int before = score();
        workAt(object("register"));
        ASSERT_TRUE(runUntil([&] { return !patient; }));
        paid.push_back(score() - before);
    }
    // One need and two needs pay the same. Four needs are two past the limit and pay 2 more.
    EXPECT_THAT(paid, ElementsAre(paid[0], paid[0], paid[0] + 2));
}

TEST_F(ScoringTest, AnObserverHearsUntilItIsGone) {
    struct Listener : GameNode, ShiftObserver {
        // The count lives outside the listener, because it is read after the listener is gone.
        int* heard = nullptr;
        void onScoreChanged(int) override { ++*heard; }
    };
    startShift();
    int heard = 0;
    auto& listener = level().add<Listener>();
    listener.heard = &heard;
    shift().addObserver(listener);
    shift().addScore(1);
    EXPECT_EQ(heard, 1);

    listener.remove();
    // The node is removed but its memory still exists at this point, so this call covers the time
    // up to the end of the frame. The unchanged count of 1 at the end covers both late calls.
    shift().addScore(1);
    // Its memory goes with this frame; a call after it would be caught by the sanitizers.
    run(frameMs);
    shift().addScore(1);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace cw
