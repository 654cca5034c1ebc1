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

    bool runUntilClickingLinesAway(const Handler<bool()>& isDone) {
        return runUntil([&] {
            if (isDone()) return true;
            tasks().click();
            return false;
        });
    }

    bool isInRoom(const char* name) { return game.level()->getObject(name) != nullptr; }
    bool flag(const char* name) { return game.level()->getField(name).isTrue(); }
};

TEST_F(SearchesTest, BottlesArePickedUpInTheOrderOfTheClicksAndASkipFindsTheRest) {
    reachSearch("ep2_9_end_torvin_bedroom", "bottle6");
    ASSERT_TRUE(runUntil([&] { return game.hints.arrowTarget("med6") != nullptr; }));
    for (const char* name : {"bottle4", "bottle1", "bottle5"}) {
        object(name).click();
        EXPECT_FALSE(object(name).clickable);
    }
    EXPECT_EQ(game.hints.arrowTarget("med6"), nullptr);

    ASSERT_TRUE(runUntil([&] { return !isInRoom("bottle4"); }));
    EXPECT_TRUE(isInRoom("bottle1"));
    ASSERT_TRUE(runUntil([&] { return !isInRoom("bottle1"); }));
    EXPECT_TRUE(isInRoom("bottle5"));
    EXPECT_FALSE(flag("pickedUpAllBottles"));

    tasks().startSkipping();
    ASSERT_TRUE(runUntil([&] { return game.scenes().isChangingScene(); }));
    for (const char* name : {"bottle2", "bottle3", "bottle5", "bottle6"}) EXPECT_FALSE(isInRoom(name)) << name;
}

TEST_F(SearchesTest, TheBoardEndsTheSearchWhenItsTurnComes) {
    reachSearch("ep3_3_end_flashback", "board");
    EXPECT_EQ(game.hints.arrowTarget("flashback:entrance"), &object("entrance"));
    for (const char* name : {"tipi", "board", "closet"}) object(name).click();
    EXPECT_EQ(game.hints.arrowTarget("flashback:entrance"), nullptr);
    EXPECT_FALSE(flag("searchedAllItems"));

    ASSERT_TRUE(runUntilClickingLinesAway([&] { return flag("searchedAllItems"); }));
    EXPECT_FALSE(isInRoom("tipi"));
    ASSERT_TRUE(runUntilClickingLinesAway([&] { return game.scenes().isChangingScene(); }));
    EXPECT_TRUE(isInRoom("board"));
    EXPECT_TRUE(isInRoom("closet"));
    EXPECT_FALSE(object("entrance").clickable);
}

}  // namespace
}  // namespace cw
