/*
 * Tests the frame around the minigames: choice of variation, timer and hearts, closing, banners
 * and tutorial messages. Most tests use ClickGame, which a single tap wins, so the container's own
 * rules stand out. Playing time is simulated with run, and a dialog counts as closed once the
 * container handle is empty. The hearts table lists the time limits for one, two and three hearts,
 * and its first entry is also the time after which the game is lost.
 */
#include <set>

#include "engine/text/Label.h"
#include "game/Player.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

using ContainerTest = MinigameTest;

TEST_F(ContainerTest, ChoosesVariationsByRequestTutorialAndChance) {
    // Reads the variation from the description alone, without opening a dialog.
    const auto variationOf = [&](const MinigameRequest& request) {
        return minigames::describeContainer(game, request)["gameDesc"]["variation"];
    };
    // Numbers outside the range are drawn to its ends, 99 to 9 and 0 to 1. The unwinnable
    // variation and a game without variations leave the field unset.
    EXPECT_EQ(variationOf({"BubbleTap", 99}), Value(9));
    EXPECT_EQ(variationOf({"BubbleTap", 0}), Value(1));
    EXPECT_EQ(variationOf({"BubbleTap", MinigameRequest::unwinnableVariation}), Value());
    EXPECT_EQ(variationOf({"ClickGame", 2}), Value());

    const auto drawn = [&] {
        std::set<double> numbers;
        for (int i = 0; i < 100; ++i) numbers.insert(variationOf({"BubbleTap"}).number());
        return numbers;
    };
    // Until the tutorial has been seen, a hundred draws give nothing but variation 1. Afterwards
    // at least seven different ones must turn up, which leaves some room for chance.
    EXPECT_EQ(drawn(), std::set<double>{1});
    game.player().markTutorialSeen("BubbleTap");
    EXPECT_GE(drawn().size(), 7u);
}

TEST_F(ContainerTest, AwardsAHeartForEachTimeThatThePlayStaysWithin) {
    struct Case {
        double playMs, penaltyMs;
        int hearts;
    };
    // Penalties count as time played: 1,500 ms alone is within 2,000 and earns two hearts, with
    // 1,000 more it is 2,500 and earns one. The last case plays 100 ms but its penalty alone
    // passes the limit of 3,000.
    for (const Case& each : {Case{500, 0, 3}, {1500, 0, 2}, {1500, 1000, 1}, {3100, 0, 0}, {100, 5000, 0}}) {
        open({.className = "ClickGame", .tutorial = false}, table("{hearts = {3000, 2000, 1000}}"));
        run(each.playMs);
        container->addPenalty(each.penaltyMs);
        tap(at({100, 100}));
        EXPECT_EQ(container->heartsToReward, each.hearts);
        EXPECT_EQ(container->isWon(), each.hearts > 0);
        // The dialog has to close before the next case opens its own.
        EXPECT_TRUE(runUntil([&] { return !container; }, 1500));
    }
}

TEST_F(ContainerTest, RunningOutOfTimeSaysSoForTheWholeLostCloseDelay) {
    open({.className = "ClickGame", .tutorial = false}, table("{hearts = {3000, 2000, 1000}}"));
    run(2900);
    EXPECT_EQ(container->getChild("time_up"), nullptr);
    // The clock now stands at 3,100 ms, past the limit of 3,000.
    run(200);
    ASSERT_TRUE(container->finished());
    EXPECT_FALSE(container->isWon());
    ASSERT_NE(container->getChild("time_up"), nullptr);
    EXPECT_EQ(container->child<Sprite>("time_up").imageId(), "time_up:minigames") << "on a banner";
    EXPECT_EQ(container->verdictId(), "MINIGAME_TIME_UP");
    tap(at({100, 100}));
    // The notice lasts longer than 800 ms despite the tap and is gone within 1,000 more.
    EXPECT_FALSE(runUntil([&] { return !container; }, 800)) << "a tap does not cut the notice short";
    EXPECT_TRUE(runUntil([&] { return !container; }, 1000));
}

TEST_F(ContainerTest, CountsOutTheLastSecondsOnTheTimeBar) {
    open({.className = "ClickGame", .tutorial = false}, table("{hearts = {5000, 4000, 1000}}"));
    const Label& seconds = container->child<Label>("seconds_left");
    const auto shown = [&] { return seconds.isShown() ? seconds.text() : std::string("hidden"); };
    // The seconds left are rounded up and shown from three downwards: 1,900 of 5,000 ms leaves 3.1
    // s and shows nothing, 2,100 leaves 2.9 and shows 3, 4,100 leaves 0.9 and shows 1.
    run(1900);
    EXPECT_EQ(shown(), "hidden");
    run(200);
    EXPECT_EQ(shown(), "3");
    run(2000);
    EXPECT_EQ(shown(), "1");
    run(1000);
    ASSERT_TRUE(container->finished());
    EXPECT_EQ(shown(), "hidden") << "the banner says the rest";
}

TEST_F(ContainerTest, AGameLostByAMistakeSaysSoOnABannerOfItsOwn) {
    open({.className = "ClickGame", .tutorial = false}, table("{hearts = {3000, 2000, 1000}}"));
    run(500);
    container->gameOver();
    // The banner keeps the child name time_up even when a mistake ended the game, so the image id
    // tells the two apart.
    EXPECT_EQ(container->child<Sprite>("time_up").imageId(), "lost:minigames");
    EXPECT_EQ(container->verdictId(), "MINIGAME_LOST");
    ASSERT_TRUE(runUntil([&] { return !container; }, 1500));

    open({.className = "ClickGame", .tutorial = false});
    tap(at({100, 100}));
    EXPECT_EQ(container->verdictId(), "MINIGAME_WELL_DONE");
    // A won game has a verdict too, but no banner to carry it.
    EXPECT_EQ(container->getChild("time_up"), nullptr);
}

TEST_F(ContainerTest, AGameClassKeepsItsOwnCloseDelayOverTheDefault) {
    EXPECT_EQ(minigames::describeGame(game, "MakePills", {})["closeDelayWon"].number(), 1700);
    minigames::classFields(game, "ClickGame");
    game.globals["ClickGame"].table().set("closeDelayWon", 2000);
    open({.className = "ClickGame", .tutorial = false});
    tap(at({100, 100}));
    ASSERT_TRUE(container->isWon());
    // The delay of 2,000 ms comes from the class's table: the dialog is still there at 1,900 and
    // gone within 300 more.
    run(1900);
    EXPECT_TRUE(container);
    EXPECT_TRUE(runUntil([&] { return !container; }, 300));
}

TEST_F(ContainerTest, StaysOpenWhileTheGameHoldsItsEnd) {
    open({"ClickGame"});
    container->allowMinigameEnd = false;
    tap(at({100, 100}));
    // The game is already won, so these five points no longer count and the score stays 1.
    container->incMinigameScore(5);
    run(5000);
    ASSERT_TRUE(container);
    EXPECT_EQ(container->score, 1);
    container->allowMinigameEnd = true;
    // The close delay ran out during the five seconds, so the dialog goes soon after the hold is
    // lifted.
    EXPECT_TRUE(runUntil([&] { return !container; }, 300));
}

TEST_F(ContainerTest, ATutorialIsUntimedAndWaitsForItsClosingAnswer) {
    // The player has not seen this tutorial, so a plain request opens it as one.
    open({"BubbleTap"}, table("{positions = {{x = 300, y = 400}, {x = 300, y = 500}}}"));
    run(60'000);
    tap(at({800, 450}));
    run(60'000);
    ASSERT_TRUE(container);
    // Two minutes of waiting cost no hearts, and the tutorial is not marked as seen until its last
    // message is answered.
    EXPECT_EQ(container->heartsToReward, 3);
    EXPECT_FALSE(game.player().hasSeenTutorial("BubbleTap"));

    tap(at({1500, 900}));
    EXPECT_TRUE(container->tutorialActive) << "only the balloon's button answers this message";
    answer();
    EXPECT_TRUE(runUntil([&] { return !container; }, 1000));
    EXPECT_TRUE(game.player().hasSeenTutorial("BubbleTap"));
}

TEST_F(ContainerTest, BlockingStepsAndAnsweringClicksNeverReachTheGame) {
    MinigameNode& node = open({"BubbleTap"}, table("{inputBlockingTutorialStates = {1}}"));
    int answers = 0;
    // The answer moves the tutorial from state 1 to 2, which is not in the blocking list, so later
    // taps can get through.
    node.playHandlers.onResidentClick = [&] { container->tutorialState += ++answers; };
    tap(at({800, 450}));

    container->showResidentMessage("BubbleTap_tutorial1", 1, Minigame::Answer::Ok);
    run(500);
    // This tap answers the message and is used up by it: one answer, still no score. The same tap
    // repeated then reaches the bubbles.
    tap(at({800, 450}));
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(container->score, 0);
    tap(at({800, 450}));
    EXPECT_GT(container->score, 0);
}

}  // namespace
}  // namespace cw
