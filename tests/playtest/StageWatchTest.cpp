#include "playtest/story/StageWatch.h"

#include <gmock/gmock.h>

#include "engine/scenes/SceneManager.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/screens/LevelScene.h"
#include "playtest/PlayRun.h"

namespace cw::playtest {
namespace {

TEST(StageWatch, TellsOfACastThatStandsOnOrAgainstFurnitureOrWithAFaceUnderTheBars) {
    PlayRun playRun({}, "stage");
    BaseLevel& ward = playRun.game.scenes()
                          .showScene<LevelScene>({{"level", Table{{"name", "ward_2"}, {"room", "ward"}, {"day", 2}}}})
                          .level();
    StageWatch watch(ward);
    // Just behind the trolley, with the feet on the top of an instrument; close beside the foot of a bed; below the
    // room, with the face under the bottom bar; a step before a waiting chair, where the body rises over its seat; and
    // well in front of the trolley, behind it where the instruments hide the feet, and clear of the bed's side, which
    // are all fine.
    for (const auto& [x, y] :
         {std::pair{1150, 1000}, {1370, 950}, {1110, 1690}, {490, 1400}, {1110, 1330}, {1110, 1085}, {1290, 920}}) {
        ward.createCharacter({{"traits", "caddock"}, {"name", "actor"}, {"x", x}, {"y", y}});
        for (int frame = 0; frame < 3; ++frame) {
            playRun.step();
            watch.look(1);
        }
        ward.gameLayer().child("actor").remove();
        playRun.step();
    }
    EXPECT_THAT(playRun.game.log.faults(), testing::ElementsAre("actor stood on bloodpressure at 1150, 1000",
                                                                "actor stood against bed1 at 1370, 950",
                                                                "The face of actor lay under the bars at 1110, 1690",
                                                                "actor stood against waiting-chair2 at 490, 1400"));
}

}  // namespace
}  // namespace cw::playtest
