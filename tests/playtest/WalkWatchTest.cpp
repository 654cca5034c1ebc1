#include "playtest/WalkWatch.h"

#include <gmock/gmock.h>

#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/level/BaseLevel.h"
#include "game/screens/LevelScene.h"
#include "playtest/PlayRun.h"

namespace cw::playtest {
namespace {

TEST(WalkWatch, TellsOfAWalkThatGoesStraightThroughFurnitureButNotOfOneThatGoesRoundOrIntoIt) {
    PlayRun playRun({}, "walks");
    BaseLevel& ward = playRun.game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
    Character& walker =
        ward.createCharacter({{"traits", ward.heroName}, {"position", Table{{"x", 1110}, {"y", 1450}}}});
    WalkWatch watch(ward);
    // To an instrument on the trolley, away round the trolley, and back straight through it.
    for (const auto& [x, y, isStraight] : {std::tuple{982, 1085, false}, {1110, 950, false}, {1110, 1450, true}}) {
        walker.addTask(
            {{"class", "WalkToTask"}, {"target", Table{{"x", x}, {"y", y}}}, {"ignoreBlocking", isStraight}});
        ASSERT_TRUE(playRun.runUntil(
            [&] {
                watch.look();
                return !ward.taskSystem().hasTasks(walker);
            },
            {[&] { return walker.position.y; }, 5000}));
        watch.look();
    }
    EXPECT_THAT(playRun.game.log.faults(),
                testing::ElementsAre(testing::HasSubstr("walked through instrument-trolley at 1110, ")));
}

TEST(WalkWatch, TellsOnceOfFeetThatStandOnFurnitureButNotOfThoseHiddenBehindIt) {
    PlayRun playRun({}, "stands");
    BaseLevel& ward = playRun.game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
    WalkWatch watch(ward);
    // Behind the trolley, where its instruments are taken, far enough into it that the trolley hides the feet, and on
    // a waiting chair without sitting in it.
    for (const auto& [x, y] : {std::pair{1110, 1085}, {1110, 1200}, {775, 1320}}) {
        ward.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", x}, {"y", y}});
        for (int frame = 0; frame < 3; ++frame) {
            playRun.step();
            watch.look();
        }
        ward.gameLayer().child("kid").remove();
        playRun.step();
    }
    EXPECT_THAT(playRun.game.log.faults(), testing::ElementsAre("kid stood inside waiting-chair1 at 775, 1320"));
}

}  // namespace
}  // namespace cw::playtest
