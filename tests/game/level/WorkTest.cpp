/*
 * Sends the heroine and the helpers to work on objects and checks what a click leads to: the walk,
 * the work with its sounds, and the finish, refusal or cancelling that ends it. Clicks and taps
 * only queue tasks for the chosen character, so the tests must run time on before looking at the
 * results. The later tests turn to the helpers, who are chosen by an object's settings, by
 * selection or by a low stock, and to seats and animations.
 */
#include <gmock/gmock.h>

#include "game/characters/CleanerEntertainerRestocker.h"
#include "game/objects/Station.h"
#include "game/tasks/WorkTask.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using testing::ElementsAre;

class WorkTest : public LevelTest {
protected:
    // The shift must stay open throughout: a close delay of 600000 ms, ten minutes, outlasts what
    // the tests run.
    WorkTest() { openLevel("levelDesc.closeDelay = 600000").shiftStart(); }

    Object& jar() { return object("jar"); }
    // The handlers write into one list in the order they are called. The start handler is left
    // alone, so a test can set its own.
    void listenTo(Object& target) {
        target.workHandlers.onWorkFinish = [this](WorkTask&) { heard.push_back("finish"); };
        target.workHandlers.onWorkCancel = [this](WorkTask&) { heard.push_back("cancel"); };
    }
    // The cast relies on the class named in the description. The helper starts on its waiting
    // position, so a later return there can be checked.
    CleanerEntertainerRestocker& addHelper(const char* type) {
        Table desc = table(R"({class = "CleanerEntertainerRestocker", traits = "cleaner", name = "helper",
                               x = 1700, y = 1300, waitPosition = {1700, 1300}})");
        desc.set("helperType", type);
        return static_cast<CleanerEntertainerRestocker&>(level().createCharacter(desc));
    }

    std::vector<std::string> heard;
};

TEST_F(WorkTest, AClickSendsTheHeroineRoundTheCounterToWork) {
    const Rect counter = *object("counter").blockedFloor();
    level().placeHintArrow("jar");
    run(frameMs);
    EXPECT_EQ(game.hints.arrowTarget("markedObject"), &jar());
    tap(jar());
    // The expectations inside the condition are checked on every step, so the whole walk is
    // covered and not just its end.
    ASSERT_TRUE(runUntil([&] {
        EXPECT_FALSE(counter.contains(hero().position));
        EXPECT_TRUE(!hero().isWalking() || hero().direction == Direction::Right);
        return hero().currentAnimation() == "work";
    }));
    EXPECT_FALSE(game.hints.arrowTarget("markedObject"));
    EXPECT_EQ(hero().position, jar().workPos);
    // The work lasts about 1000 ms: she still faces the jar after 990 and is done by 1010.
    run(990);
    EXPECT_EQ(hero().direction, Direction::Up);
    run(20);
    EXPECT_FALSE(tasks().hasTasks(hero()));
    EXPECT_EQ(hero().direction, Direction::Down);
    EXPECT_EQ(hero().currentAnimation(), "");
}

TEST_F(WorkTest, AWalkIsTheSameAtAnyFrameRate) {
    std::vector<Vec2> reached;
    for (const int stepMs : {5, 50}) {
        hero().position = {400, 1000};
        Task* walk = hero().addTask(table(R"({class = "WalkToTask", target = {1600, 1400}})"));
        // An update of 0 ms comes first in both rounds, so that starting the walk takes nothing
        // from the second that is measured, be it 200 steps of 5 ms or 20 of 50.
        game.update(0);
        for (int ms = 0; ms < 1000; ms += stepMs) game.update(stepMs);
        reached.push_back(hero().position);
        tasks().cancelTask(*walk);
        EXPECT_FALSE(hero().isWalking());
    }
    // More than half of the way from 400 to 1600 must be covered, as two walks that never set off
    // would agree as well.
    EXPECT_GT(reached[0].x, 1000);
    EXPECT_NEAR(reached[0].x, reached[1].x, 1e-6);
    EXPECT_NEAR(reached[0].y, reached[1].y, 1e-6);
}

TEST_F(WorkTest, ARefusalTakesItsTimeAndNeverFinishes) {
    listenTo(jar());
    // Returning false refuses the work. The animation still keeps her busy for about 800 ms, and
    // neither the finish nor the cancel handler is called.
    jar().workHandlers.onWorkStart = [&](WorkTask& task) {
        jar().doWrongAnimation(task);
        return false;
    };
    jar().click();
    ASSERT_TRUE(runUntil([&] { return hero().currentAnimation() == "shakeno"; }));
    run(790);
    EXPECT_TRUE(tasks().hasTasks(hero()));
    run(20);
    EXPECT_FALSE(tasks().hasTasks(hero()));
    EXPECT_TRUE(heard.empty());
}

TEST_F(WorkTest, CancelledWorkIsReportedAndFallsSilent) {
    listenTo(jar());
    jar().setup(table(R"({workLoop = "shower:sound", workSoundId = "write:sound", workSoundLooping = true})"));
    jar().click();
    run(100);
    tasks().cancelAllTasksFor(hero());
    jar().click();
    // Both loops must be heard before the cancel, or the silence checked below would prove
    // nothing. The first work, cancelled after 100 ms, is reported just the same.
    ASSERT_TRUE(runUntil([&] { return jar().isLoopingSample() && hero().isLoopingSample(); }));
    tasks().cancelAllTasksFor(hero());
    EXPECT_THAT(heard, ElementsAre("cancel", "cancel"));
    EXPECT_FALSE(jar().isLoopingSample() || hero().isLoopingSample());
}

TEST_F(WorkTest, TheCleanerWorksFallsSilentAndWalksBack) {
    CleanerEntertainerRestocker& cleaner = addHelper("cleaner");
    jar().setup(table(R"({workCharacter = "cleaner", workSoundId = "write:sound", workSoundLooping = true})"));
    jar().click();
    ASSERT_TRUE(runUntil([&] { return cleaner.isLoopingSample(); }));
    runQueueOf(cleaner);
    // The end of the task queue is not yet the end of the way back: the stationary look returns
    // only some time later.
    EXPECT_FALSE(cleaner.isLoopingSample() || cleaner.hasAppearance("stationary"));
    EXPECT_TRUE(runUntil([&] { return cleaner.hasAppearance("stationary"); }, 5000));

    // An inactive cleaner leaves the work to the heroine, but a blocked one leaves it to nobody.
    cleaner.stationaryActive = false;
    EXPECT_EQ(jar().chooseWorkCharacter(), &hero());
    cleaner.blockWork = true;
    EXPECT_EQ(jar().chooseWorkCharacter(), nullptr);
}

TEST_F(WorkTest, TheSelectedEntertainerTakesTheNextStationAndFallsSilentAfter) {
    CleanerEntertainerRestocker& entertainer = addHelper("entertainer");
    Object& chair = object("chair");
    chair.setup(table(R"({workSoundId = "write:sound", workSoundLooping = true})"));
    run(frameMs);
    tap(entertainer);
    tap(chair);
    EXPECT_EQ(tasks().tasksOf(entertainer).at(0)->className(), "EntertainTask");
    // One tap on a station uses up the selection, so the next work on the chair falls to the
    // heroine again.
    EXPECT_EQ(chair.chooseWorkCharacter(), &hero());
    ASSERT_TRUE(runUntil([&] { return entertainer.isLoopingSample(); }));
    ASSERT_TRUE(runQueueOf(entertainer));
    EXPECT_FALSE(entertainer.isLoopingSample());
}

TEST_F(WorkTest, TheRestockerRefillsInBatchesAndGoesBack) {
    CleanerEntertainerRestocker& restocker = addHelper("restocker");
    Object& chair = object("chair");
    for (Object* stocked : {&jar(), &chair}) {
        stocked->setup(table("{usesStock = true, maxStock = 5, stock = 2, restockInterval = 200}"));
        restocker.status_onDisplayStockChange(*stocked);
    }
    // Two of five in stock is not low enough to send the restocker off. The drop to 0 is, and the
    // chair's drop to 1 joins the same round.
    run(100);
    EXPECT_FALSE(restocker.isActive);
    jar().setStock(0);
    run(100);
    chair.setStock(1);
    run(100);
    EXPECT_EQ(tasks().tasksOf(restocker).size(), 2u);
    ASSERT_TRUE(runUntil([&] { return !restocker.isActive; }));
    EXPECT_TRUE(jar().stock.isFull() && chair.stock.isFull());
    EXPECT_FALSE(jar().stock.restockActive);
    EXPECT_EQ(jar().frame, jar().frameCount() - 1);
    // The restocker stays active until it is back in its place, so no further wait is needed here.
    EXPECT_EQ(restocker.position, restocker.waitPosition);
}

TEST_F(WorkTest, WalkingOffLeavesTheStation) {
    Station& chair = object<Station>("chair");
    chair.place(hero());
    // Depth is y plus floor, and the greater one is drawn in front: she must cover the chair she
    // sits on.
    EXPECT_GT(hero().position.y + hero().floor, chair.position.y + chair.floor);
    jar().click();
    run(100);
    // The seat and the sitter each know of the other, and both sides have to be cleared.
    EXPECT_FALSE(chair.occupant() || hero().station());
    EXPECT_EQ(hero().floor, -55);
}

TEST_F(WorkTest, AnimationsEndAsTheyAreAsked) {
    const std::pair<PlayOptions, int> cases[] = {
        {{2, 100}, 4}, {{1, 100, WhenFinished::Rewind}, 0}, {{1, 100, WhenFinished::Stay, true}, 0}};
    for (const auto& [options, lastFrame] : cases) {
        jar().playAnimation("", options);
        // The jar has five frames, so at 100 ms each a cycle takes 500 ms. Two cycles are still
        // running at 980 ms and over by 1020, resting on the last frame, 4.
        run(options.cycles * 500 - 20);
        EXPECT_TRUE(jar().isCyclingAnimation());
        run(40);
        EXPECT_FALSE(jar().isCyclingAnimation());
        EXPECT_EQ(jar().frame, lastFrame);
    }
    jar().playAnimation("", {.cycles = endless});
    // An endless animation does not count as cycling, so a wait for the cycling to end is not held
    // up by it.
    EXPECT_FALSE(jar().isCyclingAnimation());
}

}  // namespace
}  // namespace cw
