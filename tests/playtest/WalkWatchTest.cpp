#include "playtest/WalkWatch.h"

#include <gmock/gmock.h>

#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Station.h"
#include "game/screens/LevelScene.h"
#include "playtest/PlayRun.h"

namespace cw::playtest {
namespace {

/// Walks the character to the point, straight or round what is in the way, while the watch looks on every frame.
bool walkWatched(PlayRun& playRun, WalkWatch& watch, Character& walker, Vec2 to, bool isStraight) {
    walker.addTask(
        {{"class", "WalkToTask"}, {"target", Table{{"x", to.x}, {"y", to.y}}}, {"ignoreBlocking", isStraight}});
    const bool hasArrived = playRun.runUntil(
        [&] {
            watch.look();
            return !walker.level().taskSystem().hasTasks(walker);
        },
        {[&] { return walker.position.x + walker.position.y; }, 5000});
    watch.look();
    return hasArrived;
}

TEST(WalkWatch, TellsOfAWalkThatGoesStraightThroughFurnitureButNotOfOneThatGoesRoundOrIntoIt) {
    PlayRun playRun({}, "walks");
    BaseLevel& ward = playRun.game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
    Character& walker =
        ward.createCharacter({{"traits", ward.heroName}, {"position", Table{{"x", 1110}, {"y", 1450}}}});
    WalkWatch watch(ward);
    // To an instrument on the trolley, away round the trolley, and back straight through it.
    for (const auto& [x, y, isStraight] :
         {std::tuple{982.0, 1085.0, false}, {1110.0, 950.0, false}, {1110.0, 1450.0, true}}) {
        ASSERT_TRUE(walkWatched(playRun, watch, walker, {x, y}, isStraight));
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

TEST(WalkWatch, TellsOfAWalkOverTheDrawnBaseOfFurnitureThatHasNoFootprintButNotOfOnePastIt) {
    PlayRun playRun({}, "base");
    // In a room that is worked in; those between shifts have walls and doors that are walked through.
    BaseLevel& ward = playRun.game.scenes()
                          .showScene<LevelScene>({{"level", Table{{"name", "ward_1"}, {"room", "ward"}, {"day", 1}}}})
                          .level();
    // As a decoration that stands on the floor with none given, so that walks do not go round it.
    auto& trolley = dynamic_cast<SpriteExt&>(ward.gameLayer().child("instrument-trolley"));
    trolley.footprint.reset();
    Character& walker = ward.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", 1200}, {"y", 1450}});
    WalkWatch watch(ward);
    // Straight over its wheels to the instruments, and down again past its side, near it but off its base.
    for (const auto& [x, y] : {std::pair{1200.0, 1085.0}, {1300.0, 1085.0}, {1300.0, 1450.0}}) {
        ASSERT_TRUE(walkWatched(playRun, watch, walker, {x, y}, true));
    }
    EXPECT_THAT(playRun.game.log.faults(),
                testing::ElementsAre(testing::StartsWith("kid walked through instrument-trolley at 1200, ")));
}

TEST(WalkWatch, TellsOfAWalkAndOfOneWhoStandsJustBeforeTheFootOfABedButNotFurtherInFrontOrBesideIt) {
    PlayRun playRun({}, "foot");
    BaseLevel& ward = playRun.game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
    // A footprint that stops short of the foot of the bed's picture, so that walks keep clear of it no further.
    dynamic_cast<SpriteExt&>(ward.gameLayer().child("bed4")).footprint = Rect{-100, -180, 210, 170};
    Character& walker = ward.createCharacter({{"traits", ward.heroName}, {"x", 1550}, {"y", 680}});
    WalkWatch watch(ward);
    // Along the fourth bed's foot, clear of the floor kept round it, and back a step further in front.
    for (const auto& [x, y] : {std::pair{2000.0, 680.0}, {2000.0, 730.0}, {1550.0, 730.0}}) {
        ASSERT_TRUE(walkWatched(playRun, watch, walker, {x, y}, true));
    }
    // At its foot, and beside it where it is worked.
    for (const auto& [x, y] : {std::pair{1800, 670}, {1660, 630}}) {
        ward.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", x}, {"y", y}});
        playRun.step();
        watch.look();
        ward.gameLayer().child("kid").remove();
        playRun.step();
    }
    EXPECT_THAT(playRun.game.log.faults(),
                testing::ElementsAre(testing::StartsWith("ambrel walked over the foot of bed4 at "),
                                     "kid stood at the foot of bed4 at 1800, 670"));
}

TEST(WalkWatch, TellsOfAWalkThroughTheFeetOfSomebodySeatedButNotOfOneToTheNextSeat) {
    PlayRun playRun({}, "feet");
    BaseLevel& ward = playRun.game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
    // A stool whose seat takes no floor of its own, so that only the one who sits on it is in the way.
    auto& stool = dynamic_cast<Station&>(ward.gameLayer().child("waiting-chair2"));
    stool.footprint.reset();
    stool.place(ward.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", 490}, {"y", 1314}}));
    Character& walker = ward.createCharacter({{"traits", ward.heroName}, {"x", 340}, {"y", 1320}});
    WalkWatch watch(ward);
    // Straight past the kid's feet to the next chair, and back to the stool's place of work.
    for (const auto& [x, y] : {std::pair{700.0, 1320.0}, {590.0, 1320.0}}) {
        ASSERT_TRUE(walkWatched(playRun, watch, walker, {x, y}, true));
    }
    EXPECT_THAT(playRun.game.log.faults(),
                testing::ElementsAre(testing::StartsWith("ambrel walked through the feet of kid at ")));
}

TEST(WalkWatch, TellsOfAWalkDrawnOverTheFaceOfSomebodySeatedButNotOfOneFarEnoughInFrontOrToThem) {
    PlayRun playRun({}, "faces");
    BaseLevel& ward = playRun.game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
    auto& chair = dynamic_cast<Station&>(ward.gameLayer().child("waiting-chair2"));
    chair.place(ward.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", 490}, {"y", 1314}}));
    Character& walker = ward.createCharacter({{"traits", ward.heroName}, {"x", 150}, {"y", 1470}});
    WalkWatch watch(ward);
    // Along the way to the door, below his face; back nearer in front of him, his face behind the heroine's
    // body; and to his chair's place of work.
    for (const auto& [x, y] : {std::pair{1000.0, 1470.0}, {1000.0, 1440.0}, {100.0, 1370.0}, {590.0, 1360.0}}) {
        ASSERT_TRUE(walkWatched(playRun, watch, walker, {x, y}, true));
    }
    EXPECT_THAT(playRun.game.log.faults(),
                testing::ElementsAre(testing::StartsWith("ambrel walked over the face of kid at ")));
}

TEST(WalkWatch, TellsOfAPatientWhoLeavesTheNextSeatOverTheFaceOfSomebodySeated) {
    PlayRun playRun({}, "neighbours");
    BaseLevel& ward = playRun.game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
    auto& chair = dynamic_cast<Station&>(ward.gameLayer().child("waiting-chair2"));
    chair.place(ward.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", 490}, {"y", 1314}}));
    // From beside the next chair, where its occupant gets up, across in front of the kid.
    Character& neighbour =
        ward.createCharacter({{"traits", "room1_teen_female"}, {"name", "girl"}, {"x", 392}, {"y", 1360}});
    neighbour.isPatient = true;
    WalkWatch watch(ward);
    ASSERT_TRUE(walkWatched(playRun, watch, neighbour, {700, 1360}, true));
    EXPECT_THAT(playRun.game.log.faults(),
                testing::ElementsAre(testing::StartsWith("girl walked over the face of kid at ")));
}

TEST(WalkWatch, TellsOfAWalkThroughSomebodyWhoStandsButNotOfOneRoundThemToThemOrPastOneWhoWalks) {
    PlayRun playRun({}, "standers");
    BaseLevel& ward = playRun.game.scenes().showScene<LevelScene>({{"room", "ward"}}).level();
    ward.createCharacter({{"traits", "room1_kid_male"}, {"name", "kid"}, {"x", 1120}, {"y", 880}});
    Character& walker = ward.createCharacter({{"traits", ward.heroName}, {"x", 900}, {"y", 880}});
    WalkWatch watch(ward);
    // Straight through him across the middle of the room, back round him, and up to his side.
    for (const auto& [x, isStraight] : {std::pair{1340.0, true}, {900.0, false}, {1050.0, false}}) {
        ASSERT_TRUE(walkWatched(playRun, watch, walker, {x, 880}, isStraight));
    }
    EXPECT_THAT(playRun.game.log.faults(),
                testing::ElementsAre(testing::StartsWith("ambrel walked through kid at 10")));

    // Two who come by each other, both on their way, are no walk through one who stood.
    auto& kid = ward.gameLayer().child<Character>("kid");
    for (auto [who, x] : {std::pair{&walker, 1340.0}, {&kid, 900.0}}) {
        who->addTask({{"class", "WalkToTask"}, {"target", Table{{"x", x}, {"y", 880}}}, {"ignoreBlocking", true}});
    }
    ASSERT_TRUE(playRun.runUntil(
        [&] {
            watch.look();
            return !ward.taskSystem().hasTasks(walker) && !ward.taskSystem().hasTasks(kid);
        },
        {[&] { return walker.position.x + kid.position.x; }, 5000}));
    watch.look();
    EXPECT_EQ(playRun.game.log.faults().size(), 1u);
}

}  // namespace
}  // namespace cw::playtest
