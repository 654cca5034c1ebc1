/*
 * Plays one challenge at a time inside a fixture level and reads back its state, its tally, the
 * card that shows it and the diamond in the shift's result. start() puts the challenge's record
 * into the story table, opens a level that points at it, starts the shift and returns the
 * challenge. A test then feeds it through the shift's observers, the score or an object's stock,
 * and lets time pass with run(). A test that starts twice reads just the challenge of its latest
 * start(), since that call shows a new level.
 */
#include <algorithm>

#include "engine/Modules.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/challenges/ChallengeManager.h"
#include "game/objects/IngredientButton.h"
#include "game/screens/ChallengeCard.h"
#include "game/shift/Shift.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using State = Challenge::State;

class ChallengesTest : public LevelTest {
protected:
    static constexpr std::string_view pillsScript = R"(
        levelDesc.possibleProducts = {"#pill2"}
        levelDesc.objects[5] = {name = "pills", class = "IngredientButton", image = "button#pill2", usesStock = true,
                                maxStock = 4, x = 700, y = 1000})";

    /// Starts a shift with that challenge.
    Challenge& start(std::string_view record, std::string_view moreScript = {}) {
        game.modules().dofile("script/Scores");
        // The record lands at storyChallenges[1][3], which has to match episode = 1 and day = 3 in
        // the level's table below; the two empty tables stand for days 1 and 2.
        readTableText("storyChallenges = {{{}, {}, {" + std::string(record) + "}}}", "test", game.globals);
        game.levelScripts["fixture_3"] = layer("levelDesc.closeDelay = 9999999\n" + std::string(moreScript));
        game.scenes().showScene<LevelScene>(
            table(R"({level = {name = "fixture_3", room = "fixture", episode = 1, slot = 4, day = 3}})"));
        level().shiftStart();
        return *level().challengeManager().challenge();
    }

    Shift& shift() { return level().shift(); }
    void checkOut(std::size_t patients, int golden = 0) {
        // The group is made of null pointers: what counts here is its size and the golden number,
        // so an observer that looked into a patient would crash.
        shift().notify(&ShiftObserver::onCheckout, Checkout{std::vector<Patient*>(patients), golden});
        run(frameMs);
    }
};

TEST_F(ChallengesTest, OnlyGroupsWithEnoughGoldenPatientsCount) {
    const Challenge& challenge = start(R"(class = "GoldenCheckoutsChallenge", numGoldenCharacters = 3, goal = 2)");
    checkOut(4, 2);
    // Two golden patients out of four fall short of 3, while three out of three reach it, hence
    // 1/2. Four golden ones count as well, so the number is a minimum.
    checkOut(3, 3);
    EXPECT_EQ(challenge.tally(), "1/2");
    checkOut(4, 4);
    EXPECT_EQ(challenge.state(), State::Won);
}

TEST_F(ChallengesTest, PatientsCountForOneMinute) {
    const Challenge& challenge = start(R"(class = "ServePatientsInAMinuteChallenge", goal = {4, 4, 4})");
    checkOut(2);
    run(61'000);
    // With the first two still counted this would make 2 + 3 = 5 and win. After 61 s they have
    // lapsed, so 3 stay and one more patient reaches 4.
    checkOut(3);
    EXPECT_EQ(challenge.state(), State::Open);
    checkOut(1);
    EXPECT_EQ(challenge.state(), State::Won);
}

TEST_F(ChallengesTest, MiddayIsCountedWithoutTheTimeThatLessonsHeld) {
    constexpr std::string_view record = R"(class = "GetFirstStarInFirstHalfOfTheDayChallenge")";
    constexpr std::string_view spawnList = "levelDesc.triggers = {{delay = 20000}}";
    const Challenge& late = start(record, spawnList);
    level().isTeaching = true;
    // The one trigger at 20 s puts midday at about 10 s. These 15 s would be past it if the lesson
    // did not hold the clock; afterwards 9 s are still in time and 11 s are too late.
    run(15'000);
    EXPECT_EQ(late.state(), State::Open) << "a lesson holds the challenge's clock";
    level().isTeaching = false;
    run(9'000);
    EXPECT_EQ(late.state(), State::Open);
    run(2'000);
    EXPECT_EQ(late.state(), State::Failed);

    const Challenge& early = start(record, spawnList);
    run(9'000);
    shift().addScore(shift().starScores.thresholds.front());
    run(frameMs);
    EXPECT_EQ(early.state(), State::Won);
}

TEST_F(ChallengesTest, HoldingOutEarnsTheDiamondOnlyWithAStarAndWithoutRunningOut) {
    struct Case {
        int score;
        int stock;
        bool diamond;
    };
    for (const Case each : {Case{999, 1, true}, Case{0, 1, false}, Case{999, 0, false}}) {
        start(R"(class = "MinimumStockChallenge", goal = 1)", pillsScript);
        object("pills").setStock(each.stock);
        run(100);
        // The stock is full again before the shift ends, so in the last case the diamond is lost
        // through the 100 ms at zero and not through what is left at the end.
        object("pills").setStock(4);
        shift().addScore(each.score);
        level().finishShift();
        EXPECT_EQ(shift().result().diamond, each.diamond) << each.score << " " << each.stock;
    }
}

TEST_F(ChallengesTest, TheCardSaysWhileAWonChallengeWaitsForTheStarThatItsDiamondNeeds) {
    start(R"(class = "GoldenCheckoutsChallenge", numGoldenCharacters = 3, goal = 1)");
    // Runs a frame so that the card catches up, then returns the text of its label other than the
    // task. With several such labels the last one visited would win.
    const auto tally = [&] {
        run(frameMs);
        std::string shown;
        scene().forEachDescendant<ChallengeCard>([&](ChallengeCard& card) {
            card.forEachDescendant<Label>([&](const Label& label) {
                if (label.name != "challengeTask") shown = label.text();
            });
        });
        return shown;
    };
    checkOut(3, 3);
    ASSERT_TRUE(level().challengeManager().isWaitingForStar());
    EXPECT_EQ(tally(), game.texts().getText("DIAMOND_NEEDS_STAR"));
    shift().addScore(shift().starScores.thresholds.front());
    // Asked before another frame runs: the answer follows the score at once, whereas the card is
    // read after the frame in tally().
    EXPECT_FALSE(level().challengeManager().isWaitingForStar());
    EXPECT_EQ(tally(), "1/1");
    level().finishShift();
    EXPECT_TRUE(shift().result().diamond);
}

TEST_F(ChallengesTest, TheCardBreaksItsTaskIntoEvenLinesWithoutALoneWord) {
    start(R"(class = "EventChallenge", textId = "CHALLENGE_WARD_2")");
    run(frameMs);
    const Label* task = nullptr;
    scene().forEachDescendant<Label>([&](const Label& label) {
        if (label.name == "challengeTask") task = &label;
    });
    ASSERT_TRUE(task);
    const std::vector<TextLayout::Line>& lines = task->textLayout().lines;
    ASSERT_EQ(lines.size(), 2);
    EXPECT_GT(lines.back().width, lines.front().width / 3) << "not \"call\" alone on the second";
    EXPECT_FALSE(task->overflows());
}

TEST_F(ChallengesTest, TheCardMarksALossAsPlainlyAsAWin) {
    const Challenge& challenge = start(R"(class = "MinimumStockChallenge", goal = 1)", pillsScript);
    // Joins the ids of the mark images on the card, so two marks at once would give a longer
    // string and fail the comparison.
    const auto marks = [&] {
        std::string shown;
        scene().forEachDescendant<ChallengeCard>([&](ChallengeCard& card) {
            card.forEachDescendant<Sprite>([&](const Sprite& sprite) {
                if (sprite.imageId().ends_with("_mark:game")) shown += sprite.imageId();
            });
        });
        return shown;
    };
    run(500);
    EXPECT_EQ(marks(), "");
    object("pills").setStock(0);
    run(500);
    ASSERT_EQ(challenge.state(), State::Failed);
    EXPECT_EQ(marks(), "cross_mark:game");
    EXPECT_TRUE(std::ranges::any_of(platform.playedSamples, [](const PlayedSample& sample) {
        return sample.file.find("minigame_wrong") != std::string::npos;
    }));
}

}  // namespace
}  // namespace cw
