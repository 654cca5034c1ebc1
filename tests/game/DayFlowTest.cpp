/*
 * Plays days through `DayFlow` from story to shift to results to map, and follows them by the
 * phase of the `DayScene` and the name of the frontmost dialog. The helpers wait for a state with
 * a time limit and only then tap or press a key, because scenes and dialogs take time to change.
 * Scores are added straight to the shift, which is then ended by hand, so no patient has to be
 * treated. As scenes are replaced on the way, the helpers look up the current one at each call
 * instead of keeping it.
 */
#include <gmock/gmock.h>

#include "engine/tasks/TaskSystem.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/level/StoryMode.h"
#include "game/screens/DayFlow.h"
#include "game/screens/DayScene.h"
#include "game/shift/Shift.h"
#include "support/GameTest.h"

namespace cw {
namespace {

using Phase = DayScene::Phase;

class DayFlowTest : public GameTest {
protected:
    // Null while another scene, such as the map, is up; conditions that are polled during a change
    // therefore test it first.
    DayScene* day() { return dynamic_cast<DayScene*>(&scene()); }
    // Needs an open level that is a `GameLevel`; a level of another type throws `std::bad_cast`.
    GameLevel& shiftLevel() { return dynamic_cast<GameLevel&>(*game.level()); }
    LevelId level(std::string_view name) { return LevelId::find(game.globals, name).value(); }

    // The phase counts only once the change of scene is over, so that the next tap or key meets
    // the scene it is meant for.
    bool reaches(Phase phase) {
        return runUntil([&] { return day() && day()->phase() == phase && !game.scenes().isChangingScene(); }, 10'000);
    }
    bool reachesMap() {
        return runUntil([&] { return scene().name == "map" && !game.scenes().isChangingScene(); }, 10'000);
    }
    void answer(std::string_view dialogName, std::string_view button) {
        // Being on top is not enough: the dialog must have finished opening before its button is
        // tapped.
        const auto isOpen = [&] {
            const Dialog* top = scene().topDialog();
            return top && top->name == dialogName && top->phase() == Dialog::Phase::Open;
        };
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(runUntil(isOpen, 10'000)) << dialogName;
        tap(scene().topDialog()->child(button));
    }
    void skipStory() {
        ASSERT_TRUE(runUntil([&] { return day() && day()->storyMode().isActive() && !game.scenes().isChangingScene(); },
                             10'000));
        pressKey(Key::Escape);
    }
    void finishWith(int score) {
        // Added to what the shift already holds, so the score given is the final one only for a
        // shift that starts at 0.
        shiftLevel().shift().addScore(score);
        shiftLevel().finishShift();
    }
};

TEST_F(DayFlowTest, ADayRunsFromItsStoryToTheMapAndIsSavedAsTheShiftEnds) {
    DayFlow::playStory(game, level("ward_2"));
    skipStory();
    ASSERT_TRUE(runUntil([&] { return scene().topDialog() != nullptr; }, 10'000));
    // While the card is open the shift's clock stands still: 2000 ms pass, and less than 50 of
    // them may reach it.
    const double heldAt = shiftLevel().shiftTime();
    run(2000);
    EXPECT_LT(shiftLevel().shiftTime(), heldAt + 50);
    answer("unlocked", "BUTTON_OK");
    ASSERT_TRUE(reaches(Phase::Shift));

    // The shift's pay, added where the shift ends, stops at the largest count.
    game.player().money = Profile::largestCount - 1;
    // Added to a purse that is 1 short of the limit, a pay of 104 would overflow the count if it
    // were not capped.
    finishWith(104);
    run(frameMs);
    // A new `Player` reads the profile back, so the checks on `saved` are about what was written
    // and not about what is in memory. One frame after the end of the shift it must already be
    // there, before any dialog is answered.
    const Player saved(game);
    EXPECT_EQ(game.player().money, Profile::largestCount);
    EXPECT_EQ(saved.levels.at("ward_2").stars, 2);
    EXPECT_EQ(saved.unlockedShift, 4);
    EXPECT_THAT(saved.introduced, testing::ElementsAre("goldenHearts"));

    answer("levelDone", "continue");
    EXPECT_EQ(day()->phase(), Phase::ClosingStory);
    skipStory();
    EXPECT_TRUE(reachesMap());
}

TEST_F(DayFlowTest, AReplayAsksAboutItsStoriesAndAFailureHasNoEnding) {
    // An earlier result with a star turns the day into a replay, which is what brings up the
    // questions.
    Progress(game).record(level("ward_1"), {.score = 20, .stars = 1});
    DayFlow::playStory(game, level("ward_1"));
    answer("yes_no", "button_no");
    ASSERT_TRUE(reaches(Phase::Shift));
    finishWith(50);
    answer("levelDone", "continue");
    // The second question is about the closing story; a "no" leads straight to the map.
    answer("yes_no", "button_no");
    ASSERT_TRUE(reachesMap());

    // A restart goes to the shift without asking. With a score of 0 there is no closing story
    // either, so `continue` is the last answer needed.
    DayFlow::restart(game, level("ward_1"));
    ASSERT_TRUE(reaches(Phase::Shift));
    finishWith(0);
    answer("levelDone", "continue");
    EXPECT_TRUE(reachesMap());
    // 50 replaced the 20 recorded at the start, and the later 0 did not replace the 50.
    EXPECT_EQ(Progress(game).best(level("ward_1")).score, 50);
}

TEST_F(DayFlowTest, ThePauseDialogRestartsWithoutTheStoryOrGivesUpWithoutAResult) {
    // The card for this feature counts as seen, so nothing stands between the restart and the
    // shift.
    game.player().introduced = {"goldenHearts"};
    DayFlow::restart(game, level("ward_2"));
    ASSERT_TRUE(reaches(Phase::Shift));
    shiftLevel().shift().addScore(70);

    pressKey(Key::Escape);
    answer("pause", "settings");
    run(300);
    // Closes the settings only; the pause dialog below them is on top again for the next answer.
    pressKey(Key::Escape);
    run(300);
    // Both ask first, with the yes that throws the shift away in pink, and a "no" keeps the shift and its score.
    answer("pause", "give_up");
    ASSERT_TRUE(runUntil([&] { return scene().topDialog()->name == "yes_no"; }));
    EXPECT_EQ(scene().topDialog()->child<Sprite>("button_yes").imageId(), "button-pink:default");
    EXPECT_EQ(scene().topDialog()->child<Sprite>("button_no").imageId(), "button:default");
    answer("yes_no", "button_no");
    run(300);
    EXPECT_EQ(shiftLevel().shift().result().score, 70);
    answer("pause", "restart");
    answer("yes_no", "button_yes");
    ASSERT_TRUE(reaches(Phase::Shift));
    // The restart built a new shift, so the 70 points are gone.
    EXPECT_EQ(shiftLevel().shift().result().score, 0);

    pressKey(Key::Escape);
    answer("pause", "give_up");
    answer("yes_no", "button_yes");
    EXPECT_TRUE(reachesMap());
    // Giving up records nothing, not even a result without stars.
    EXPECT_TRUE(game.player().levels.empty());
}

TEST_F(DayFlowTest, InTheShiftEscapeClosesACardOrSkipsAStoryBeforeItPauses) {
    const auto isPaused = [&] { return scene().topDialog() && scene().topDialog()->name == "pause"; };
    DayFlow::restart(game, level("ward_2"));
    ASSERT_TRUE(reaches(Phase::Introductions));
    // `reaches` waits up to 10 seconds for the shift, and a card that is still open makes it fail,
    // which starts another round. The limit of five ends the test if the cards never run out.
    for (int card = 0; card < 5 && !reaches(Phase::Shift); ++card) {
        ASSERT_TRUE(runUntil([&] { return scene().topDialog() && scene().topDialog()->name == "unlocked"; }, 10'000));
        // Gives the card time to open before the key is pressed.
        run(500);
        pressKey(Key::Escape);
        run(frameMs);
        EXPECT_FALSE(isPaused());
    }
    ASSERT_TRUE(reaches(Phase::Shift));

    // A story is begun by hand in the middle of the shift, so that Escape has something to skip.
    day()->storyMode().start(false, true);
    pressKey(Key::Escape);
    EXPECT_TRUE(game.level()->taskSystem().isSkipping());
    run(300);
    EXPECT_FALSE(isPaused());
    // With the story over, the same key has nothing left to close or skip, and pauses.
    day()->storyMode().end(false);
    pressKey(Key::Escape);
    run(300);
    EXPECT_TRUE(isPaused());
}

TEST_F(DayFlowTest, EscapePausesAVisitorsSceneInTheShiftAndLeavesTheScoreWindowUp) {
    const auto isPaused = [&] { return scene().topDialog() && scene().topDialog()->name == "pause"; };
    game.player().introduced = {"goldenHearts"};
    DayFlow::restart(game, level("ward_2"));
    ASSERT_TRUE(reaches(Phase::Shift));
    GameNode& wendle = shiftLevel().child("wendle");
    // The visitor can be tapped only some time into the shift, hence the longer limit.
    ASSERT_TRUE(runUntil([&] { return wendle.clickable; }, 30'000));
    tap(wendle);
    // The scene has begun and one of its lines waits for a click. Escape must not count as that
    // click, nor skip the scene as it would a story.
    ASSERT_TRUE(runUntil([&] { return shiftLevel().taskSystem().wantsClick(); }));
    pressKey(Key::Escape);
    run(300);
    EXPECT_TRUE(isPaused());
    EXPECT_FALSE(shiftLevel().taskSystem().isSkipping());
    pressKey(Key::Escape);
    run(300);
    EXPECT_FALSE(isPaused());
    EXPECT_TRUE(shiftLevel().taskSystem().wantsClick()) << "the line still waits to be read";

    finishWith(70);
    ASSERT_TRUE(runUntil([&] { return scene().topDialog() && scene().topDialog()->name == "levelDone"; }, 10'000));
    // Long enough for the score window to have opened, so that Escape meets it and not its
    // opening.
    run(3000);
    pressKey(Key::Escape);
    run(1000);
    EXPECT_EQ(day()->phase(), Phase::Results);
    ASSERT_TRUE(scene().topDialog());
    EXPECT_EQ(scene().topDialog()->name, "levelDone");
}

TEST_F(DayFlowTest, ARestartRacesThroughEveryOpeningStoryOfTheWard) {
    for (int number = 1; number <= 10; ++number) {
        DayFlow::restart(game, level("ward_" + std::to_string(number)));
        // The stories are not skipped by a key here: 1500 ms after the restart the level must be
        // playing with its story already over.
        run(1500);
        EXPECT_EQ(shiftLevel().phase(), GameLevel::Phase::Playing) << number;
        EXPECT_FALSE(day()->storyMode().isActive()) << number;
        // The story she was not shown would otherwise leave her by the register or before the instruments.
        EXPECT_EQ(game.hero()->position, shiftLevel().heroPos.value()) << number;
    }
}

TEST_F(DayFlowTest, OnlyANewProfileGetsTheOpening) {
    // The profile of a fresh test has no `hasSeenIntro`, and that property alone decides between
    // the opening and the map below.
    DayFlow::enterGame(game);
    ASSERT_TRUE(reaches(Phase::OpeningStory));
    EXPECT_EQ(game.level()->id().room, "crash_site_empty");

    game.player().properties->set("hasSeenIntro", true);
    DayFlow::enterGame(game);
    EXPECT_TRUE(reachesMap());
}

}  // namespace
}  // namespace cw
