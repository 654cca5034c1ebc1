/*
 * Walks through both boss battles, variations 1 and 2, and checks the stages and what one hands to
 * the next. The fixture opens a battle untimed, wins its way to the stage under test and answers
 * the dialogue that precedes play. Stages are then played with real touches, while sprites left on
 * screen are found by the start of their image id.
 */
#include <gmock/gmock.h>

#include "game/minigames/boss/Heartbeat.h"
#include "game/minigames/games/Massage.h"
#include "game/minigames/games/ResetJoints.h"
#include "game/minigames/games/Stitch.h"
#include "game/minigames/games/UltrasoundClots.h"
#include "support/MinigameTest.h"

namespace cw {
namespace {

struct BossTest : MinigameTest {
    void openBattle(int variation) { open({.className = "Boss", .variation = variation, .timed = false}); }

    /// Wins the stages before the one of that class without playing them.
    template <class GameClass>
    GameClass& skipTo() {
        // The condition does the work: on each check it waits for the current stage to start, then
        // wins it unless it is the wanted one. Stages that have not begun are left alone. The cast
        // to a reference at the end throws if the wanted stage was never reached.
        runUntil([this] {
            if (!container->game().hasStarted()) return false;
            if (dynamic_cast<GameClass*>(&container->game())) return true;
            container->gameWon();
            return false;
        });
        return dynamic_cast<GameClass&>(container->game());
    }

    void answerLines(int count) {
        for (int i = 0; i < count; ++i) {
            // The next line of dialogue may take a while to offer its button, so each answer waits
            // for it.
            runUntil([this] { return container->answerButton() != nullptr; });
            answer();
        }
    }

    std::vector<Sprite*> spritesOf(std::string_view imageId) const {
        std::vector<Sprite*> found;
        container->forEachDescendant<Sprite>([&](Sprite& sprite) {
            // Matching by prefix gathers variants of an image, and the result keeps the order in
            // which the container's descendants are visited.
            if (sprite.imageId().starts_with(imageId)) found.push_back(&sprite);
        });
        return found;
    }

    Heartbeat& beginHeartbeat() {
        openBattle(2);
        auto& stage = skipTo<Heartbeat>();
        answerLines(3);
        return stage;
    }

    void tapNextTarget(const Heartbeat& stage, Vec2 offBy = {}) {
        // Targets come and go, so the position is read after the wait and not before.
        runUntil([&] { return !stage.targets().empty(); });
        tap(at(stage.targets().front()->position + offBy));
    }
};

TEST_F(BossTest, EachStageBeginsOnceThoughTheFirstIsStartedEarly) {
    for (const int variation : {1, 2}) {
        // The start count must begin at zero for each battle, so the samples of the last one are
        // cleared first.
        platform.playedSamples.clear();
        openBattle(variation);
        run(3000);
        EXPECT_EQ(startCount(), 1) << variation;
        container->gameWon();
        run(3000);
        EXPECT_EQ(startCount(), 2) << variation;
        container->remove();
        run(100);
    }
}

TEST_F(BossTest, TheScalpelFollowsTheFingerAndOpensTheCutBehindIt) {
    openBattle(1);
    skipTo<Massage>();
    const Sprite& cut = *spritesOf("boss_cut").at(0);
    // The cut is drawn through a clip rectangle that begins with no height. It grows with the
    // scalpel to 500, and once the cut is complete the clip is removed and the whole image shows.
    EXPECT_EQ(cut.clipRect->height, 0);

    drag(at({768, 100}), at({768, 500}));
    EXPECT_NEAR(spritesOf("boss_scalpel").at(0)->position.y, 500, 2);
    EXPECT_NEAR(cut.clipRect->bottom(), 500, 2);
    drag(at({768, 500}), at({768, 900}));
    EXPECT_FALSE(cut.clipRect);
}

TEST_F(BossTest, TheLungsThatAreDraggedAreTheBattlesOwnAndTheOnlyPairLeft) {
    openBattle(1);
    const auto& joints = skipTo<ResetJoints>().joints();
    EXPECT_EQ(joints[0].target.pivot, (Vec2{400, 150}));
    EXPECT_EQ(joints[1].target.pivot, (Vec2{200, 150}));
    EXPECT_TRUE(joints[0].bone->isShown());
    // The exact list proves that no third left lung remains: just the example and the bone that is
    // dragged, in drawing order of the tree.
    EXPECT_THAT(spritesOf("suckmess_lung-left"), testing::ElementsAre(joints[0].example.get(), joints[0].bone.get()));
}

TEST_F(BossTest, TheHuntWaitsForTheDialogueAndTearsTheWoundsThatAreThenStitched) {
    openBattle(2);
    const auto& hunt = skipTo<UltrasoundClots>();
    // Six lines come before the hunt. After five the three clots are already there but play has
    // not begun; the sixth answer starts it.
    answerLines(5);
    EXPECT_FALSE(hunt.minigameStarted);
    EXPECT_EQ(hunt.clots().size(), 3u);
    answerLines(1);

    press(at(hunt.lens().centre()));
    // The finger chases the first clot on each check until the stage ends. The list can be empty
    // for a while, so it is tested before use.
    runUntil([&] {
        if (!hunt.clots().empty()) moveTo(at(hunt.clots().front().base));
        return container->finished();
    });
    release(at({}));
    EXPECT_EQ(container->score, 25);
    EXPECT_EQ(hunt.boss, 11);
    EXPECT_EQ(spritesOf("stitch_").size(), 4u);

    skipTo<Stitch>();
    // The four stitch sprites counted at the end of the hunt are still four when the stitching
    // begins.
    EXPECT_EQ(container->goal, 22);
    EXPECT_EQ(spritesOf("stitch_").size(), 4u);
}

TEST_F(BossTest, AFarTapDoesNothingAndANearMissUsesTheTargetUp) {
    const auto& stage = beginHeartbeat();
    // At 510 units off the tap is ignored and the target stays for the next one; at 130 off the
    // target is spent without a point.
    tapNextTarget(stage, {510, 0});
    EXPECT_EQ(stage.targets().size(), 1u);
    tapNextTarget(stage, {130, 0});
    EXPECT_TRUE(stage.targets().empty());
    EXPECT_EQ(container->score, 0);
}

TEST_F(BossTest, TheLastBeatEndsInDarknessOnceAndLeavesItToTheStory) {
    const auto& stage = beginHeartbeat();
    for (int beat = 0; beat < 14; ++beat) tapNextTarget(stage);
    run(900);
    // Fourteen beats bring the darkness to 14 of 18, not to full; the rest belongs to the ending.
    EXPECT_NEAR(stage.darkness(), 14.0 / 18, 1e-6);

    // Two more taps follow the fourteen, yet the score stops at 15, so the end is not triggered
    // twice.
    tapNextTarget(stage);
    tapNextTarget(stage);
    run(5500);
    EXPECT_EQ(container->score, 15);
    EXPECT_FALSE(container->finishTask);
    run(600);
    // Between 5,500 and 6,100 ms the finish task appears, and the container stays open in full
    // darkness.
    ASSERT_TRUE(container);
    EXPECT_TRUE(container->finishTask);
    EXPECT_EQ(stage.darkness(), 1);
}

TEST_F(BossTest, ADebugBuildClearsTheDarknessAwayOutsideTheStory) {
    game.globals.set("isDebug", true);
    const auto& stage = beginHeartbeat();
    for (int beat = 0; beat < 15; ++beat) tapNextTarget(stage);
    // The same wait of 6,100 ms as in the story's ending, but here the scene ends up empty.
    run(6100);
    EXPECT_TRUE(scene().children().empty());
}

}  // namespace
}  // namespace cw
