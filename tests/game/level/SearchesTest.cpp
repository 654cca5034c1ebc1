/*
 * Plays a cutscene until its search opens, clicks things in a chosen order and reads the level's
 * fields to see what became of the clicks. A thing clicked while nothing is under way is dealt
 * with at once; one clicked during another's animation waits in a list for its turn. The bottle
 * search ends once the bottles are gone, whereas the flashback search ends through the board, even
 * with things left unsearched.
 */
#include <gmock/gmock.h>

#include "engine/scenes/SceneManager.h"
#include "game/objects/Object.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class SearchesTest : public LevelTest {
protected:
    /// Plays a cutscene up to its search, in which `thing` is to be found.
    void reachSearch(const char* cutscene, const char* thing) {
        game.scenes().showScene<LevelScene>({{"animation", cutscene}});
        ASSERT_TRUE(runUntilClickingLinesAway([&] { return object(thing).clickable; }));
    }

    // The condition is looked at before the click, so the step on which it comes true clicks
    // nothing and leaves the state just as the caller waited for it.
    bool runUntilClickingLinesAway(const Handler<bool()>& isDone) {
        return runUntil([&] {
            if (isDone()) return true;
            tasks().click();
            return false;
        });
    }

    bool isInRoom(const char* name) { return game.level()->getObject(name) != nullptr; }
    bool flag(const char* name) { return game.level()->getField(name).isTrue(); }
    /// The names of the things in a list that the level shows.
    std::vector<std::string> namesIn(const char* field) {
        std::vector<std::string> names;
        for (const Value& thing : game.level()->getField(field).table().list())
            names.push_back(thing.objectAs<Object>()->name);
        return names;
    }
};

TEST_F(SearchesTest, BottlesArePickedUpInTheOrderOfTheClicksAndASkipFindsTheRest) {
    reachSearch("ep2_9_end_torvin_bedroom", "bottle6");
    // The arrow has to be seen first, or its absence after the clicks would prove nothing.
    ASSERT_TRUE(runUntil([&] { return game.hints.arrowTarget("med6") != nullptr; }));
    for (const char* name : {"bottle4", "bottle1", "bottle5"}) {
        object(name).click();
        EXPECT_FALSE(object(name).clickable);
    }
    EXPECT_EQ(game.hints.arrowTarget("med6"), nullptr);
    // The full list still holds all six after three clicks; bottle4 is missing from the clicked
    // ones because its pick-up has already begun.
    EXPECT_EQ(namesIn("bottles").size(), 6u);
    EXPECT_THAT(namesIn("bottlesClicked"), testing::ElementsAre("bottle1", "bottle5"));
    EXPECT_TRUE(flag("inBottlePickupAnimation"));

    ASSERT_TRUE(runUntil([&] { return !isInRoom("bottle4"); }));
    EXPECT_TRUE(isInRoom("bottle1"));
    EXPECT_EQ(game.level()->getField("bottlesPickedUp"), Value(1));
    ASSERT_TRUE(runUntil([&] { return !isInRoom("bottle1"); }));
    EXPECT_TRUE(isInRoom("bottle5"));
    EXPECT_FALSE(flag("pickedUpAllBottles"));

    tasks().startSkipping();
    bool isEverPickedUpAndIdle = false;
    bool isEverPickedUp = false;
    ASSERT_TRUE(runUntil([&] {
        // Both are gathered on every step up to the scene change, since a state that lasts only a
        // moment would be missed by a look at the end.
        isEverPickedUp |= flag("pickedUpAllBottles");
        isEverPickedUpAndIdle |= flag("pickedUpAllBottles") && !flag("inBottlePickupAnimation");
        return game.scenes().isChangingScene();
    }));
    EXPECT_TRUE(isEverPickedUp);
    EXPECT_FALSE(isEverPickedUpAndIdle) << "the pick-up stays running until the search is cleared";
    // bottle5 was still waiting for its turn, while 2, 3 and 6 were never clicked: the skip clears
    // away both kinds.
    for (const char* name : {"bottle2", "bottle3", "bottle5", "bottle6"}) EXPECT_FALSE(isInRoom(name)) << name;
    EXPECT_FALSE(flag("inBottlePickupAnimation"));
    EXPECT_TRUE(game.level()->getField("bottles").isAbsent());
}

TEST_F(SearchesTest, TheBoardEndsTheSearchWhenItsTurnComes) {
    reachSearch("ep3_3_end_flashback", "board");
    EXPECT_EQ(game.hints.arrowTarget("flashback:entrance"), &object("entrance"));
    EXPECT_THAT(namesIn("items"), testing::ElementsAre("entrance", "board", "tipi", "closet", "search_spot1",
                                                       "search_spot2", "search_spot3", "search_spot4"));
    for (const char* name : {"tipi", "board", "closet"}) object(name).click();
    EXPECT_EQ(game.hints.arrowTarget("flashback:entrance"), nullptr);
    EXPECT_FALSE(flag("searchedAllItems"));
    EXPECT_THAT(namesIn("itemsClicked"), testing::ElementsAre("board", "closet"));

    // The tipi is searched first, then the board's turn sets the flag. The count stays at 1, as
    // the board itself adds nothing to it.
    ASSERT_TRUE(runUntilClickingLinesAway([&] { return flag("searchedAllItems"); }));
    EXPECT_FALSE(isInRoom("tipi"));
    EXPECT_EQ(game.level()->getField("itemsSearched"), Value(1));
    // What waits behind the board, or is clicked after its turn, waits for good.
    EXPECT_TRUE(flag("inItemSearchAnimation"));
    object("search_spot1").click();
    EXPECT_THAT(namesIn("itemsClicked"), testing::ElementsAre("closet", "search_spot1"));
    ASSERT_TRUE(runUntilClickingLinesAway([&] { return game.scenes().isChangingScene(); }));
    for (const char* name : {"board", "closet", "search_spot1"}) EXPECT_TRUE(isInRoom(name)) << name;
    EXPECT_EQ(game.level()->getField("itemsSearched"), Value(1));
    EXPECT_FALSE(object("entrance").clickable);
}

TEST_F(SearchesTest, TheBoardClickedFirstEndsTheSearchAndLeavesTheSpotsToSearch) {
    reachSearch("ep3_3_end_flashback", "board");
    // With nothing under way the board's turn comes within the click itself: the flag is set
    // before any time runs, and no animation is left running to hold up the closet.
    object("board").click();
    EXPECT_TRUE(flag("searchedAllItems"));
    EXPECT_FALSE(flag("inItemSearchAnimation"));
    object("closet").click();
    EXPECT_TRUE(flag("inItemSearchAnimation"));
    ASSERT_TRUE(runUntilClickingLinesAway([&] { return !isInRoom("closet"); }));
}

}  // namespace
}  // namespace cw
