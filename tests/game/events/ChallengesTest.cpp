#include "engine/Modules.h"
#include "game/challenges/ChallengeManager.h"
#include "game/objects/IngredientButton.h"
#include "game/shift/Shift.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using State = Challenge::State;

class ChallengesTest : public LevelTest {
protected:
    /// Starts a shift with that challenge.
    Challenge& start(std::string_view record, std::string_view moreScript = {}) {
        game.modules().dofile("script/Scores");
        readTableText("storyChallenges = {{{}, {}, {" + std::string(record) + "}}}", "test", game.globals);
        game.levelScripts["fixture_3"] = layer("levelDesc.closeDelay = 9999999\n" + std::string(moreScript));
        game.scenes().showScene<LevelScene>(
            table(R"({level = {name = "fixture_3", room = "fixture", episode = 1, slot = 4, day = 3}})"));
        level().shiftStart();
        return *level().challengeManager().challenge();
    }

    Shift& shift() { return level().shift(); }
    void checkOut(std::size_t patients, int golden = 0) {
        shift().notify(&ShiftObserver::onCheckout, Checkout{std::vector<Patient*>(patients), golden});
        run(frameMs);
    }
};

TEST_F(ChallengesTest, OnlyGroupsWithEnoughGoldenPatientsCount) {
    const Challenge& challenge = start(R"(class = "GoldenCheckoutsChallenge", numGoldenCharacters = 3, goal = 2)");
    checkOut(4, 2);
    checkOut(3, 3);
    EXPECT_EQ(challenge.tally(), "1/2");
    checkOut(4, 4);
    EXPECT_EQ(challenge.state(), State::Won);
}

TEST_F(ChallengesTest, PatientsCountForOneMinute) {
    const Challenge& challenge = start(R"(class = "ServePatientsInAMinuteChallenge", goal = {4, 4, 4})");
    checkOut(2);
    run(61'000);
    checkOut(3);
    EXPECT_EQ(challenge.state(), State::Open);
    checkOut(1);
    EXPECT_EQ(challenge.state(), State::Won);
}

TEST_F(ChallengesTest, HoldingOutEarnsTheDiamondOnlyWithAStarAndWithoutRunningOut) {
    struct Case {
        int score;
        int stock;
        bool diamond;
    };
    for (const Case each : {Case{999, 1, true}, Case{0, 1, false}, Case{999, 0, false}}) {
        start(R"(class = "MinimumStockChallenge", goal = 1)", R"(
            levelDesc.possibleProducts = {"#pill2"}
            levelDesc.objects[5] = {name = "pills", class = "IngredientButton", image = "button#pill2", usesStock = true,
                                    maxStock = 4, x = 700, y = 1000})");
        object("pills").setStock(each.stock);
        run(100);
        object("pills").setStock(4);
        shift().addScore(each.score);
        level().finishShift();
        EXPECT_EQ(shift().result().diamond, each.diamond) << each.score << " " << each.stock;
    }
}

}  // namespace
}  // namespace cw
