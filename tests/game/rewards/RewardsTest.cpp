/*
 * Follows what a player gets for good play: ribbons spent on presents in the lounge, rooms reached
 * by their signs, and trophies announced in scenes and on the map. Most tests first record wins
 * through the fixture, then open a scene and tap its children. What was bought or awarded is read
 * back through a newly built Player or Presents, so it does not depend on the scene's own state.
 */
#include "engine/services/Services.h"
#include "engine/text/Label.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/rewards/Presents.h"
#include "game/rewards/Trophies.h"
#include "game/screens/DiamondScene.h"
#include "game/screens/MapScene.h"
#include "game/screens/TrophyNotice.h"
#include "game/screens/TrophyScene.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class RewardsTest : public LevelTest {
protected:
    // Records three stars for each level up to and including the given episode, so the argument
    // decides how many ribbons there are to spend. Levels of later episodes stay unplayed.
    void winEverythingUpTo(int episode) {
        Progress progress(game);
        for (const LevelId& level : progress.levels()) {
            if (level.episode <= episode) progress.record(level, {100, 3, !level.isChallenge()});
        }
    }
    void openLounge() { game.scenes().showScene<DiamondScene>(game.scenes().createScene("diamond")); }
    // Waits for the room and for the end of the scene change. With the room alone, the next tap
    // could fall into a change that is still going on. The result is false if the room is not
    // reached within 15 seconds.
    bool follow(std::string_view sign, std::string_view room) {
        tap(scene().child(sign));
        return runUntil([&] { return game.level()->id().room == room && !game.scenes().isChangingScene(); }, 15'000);
    }
};

TEST_F(RewardsTest, AllRibbonsBuyAllPresents) {
    winEverythingUpTo(6);
    Presents presents(game);
    for (const Present& present : presents.all()) EXPECT_TRUE(presents.buy(present)) << present.name;
    // The prices of all presents add up to exactly the ribbons that six fully won episodes give. A
    // change to a price or to the number of levels has to keep that balance.
    EXPECT_EQ(presents.ribbons(), 0);
    openLounge();
    run(1000);
    EXPECT_EQ(scene().child("all_clear").alpha, 1);
}

TEST_F(RewardsTest, APresentThatCostsMoreRibbonsThanThereAreSaysSo) {
    openLounge();
    const GameNode& box = scene().child("giftshop_box");
    // Nothing has been won here, so even the first present is beyond the player's ribbons.
    tap(box);
    EXPECT_FALSE(Player(game).hasUpgrade(Presents(game).all().front().upgrade));
    ASSERT_NE(box.getChild("shortfall"), nullptr);
    EXPECT_EQ(box.child<Label>("shortfall").textId(), "PRESENTS_NOT_ENOUGH_RIBBONS");
    EXPECT_FALSE(box.child<Label>("shortfall").overflows());
    EXPECT_TRUE(runUntil([&] { return !box.getChild("shortfall"); }, 2000)) << "and lets the line float off";
}

TEST_F(RewardsTest, UnwrappingTheTankSetsItsFishSwimming) {
    winEverythingUpTo(1);
    openLounge();
    // The gift shop is unwrapped first, and the fish must still be absent after it, as they belong
    // to the tank's own present.
    tap(scene().child("giftshop_box"));
    EXPECT_FALSE(object("giftshop").visible);
    EXPECT_EQ(scene().getChild("fish1"), nullptr);

    tap(scene().child("fish_box"));
    EXPECT_TRUE(Player(game).hasUpgrade("diamond4"));
    // The hero walks to the tank before unwrapping it, so the test waits for the arrival and then
    // for the animations to run out before looking at final positions.
    EXPECT_TRUE(runUntil([&] { return hero().position == object("fish").workPos; }));
    EXPECT_TRUE(runUntil([&] { return tasks().animations().empty(); }, 15'000));
    EXPECT_EQ(hero().position, (Vec2{1015, 1024}));
    const GameNode& fish = scene().child("diamond4");
    EXPECT_NE(fish.position, (Vec2{621, 375}));
    // The fish's size follows its x: 0.6 at 540, 1 at 780, and about 0.735 at 621. Checking the
    // formula at the current x works wherever the fish has swum to.
    EXPECT_NEAR(fish.scale.x, 0.6 + 0.4 * (fish.position.x - 540) / 240, 1e-6);
    // Only some of the presents are owned, so the sign for a finished collection stays invisible.
    EXPECT_EQ(scene().child("all_clear").alpha, 0);
}

TEST_F(RewardsTest, TheSignsLeadThroughEveryRoomAndOnlyWhatIsAskedForCanBeFetched) {
    openLounge();
    ASSERT_TRUE(follow("to_hallway", "hallway"));
    EXPECT_TRUE(game.player().hasSeenTutorial(RoamingScene::walkingStep));
    ASSERT_TRUE(follow("to_toilet", "toilet_female"));
    ASSERT_TRUE(follow("to_hallway", "hallway"));
    ASSERT_TRUE(follow("to_ambulance", "ambulance"));

    // The first thing asked for is the first-aid kit, so a tap on the blanket must not give the
    // hero a task.
    tap(object("blanket"));
    EXPECT_FALSE(tasks().hasTasks(hero()));
    for (const char* wanted : {"first-aid", "torch", "blanket"}) {
        // Each request has to be up before its object is tapped, since a tap on something not
        // asked for is ignored. The object leaving the scene marks the fetch as done.
        ASSERT_TRUE(runUntil([&] { return hero().fetchObject == wanted; })) << wanted;
        tap(object(wanted));
        ASSERT_TRUE(runUntil([&] { return !scene().getChild(wanted); }, 10'000)) << wanted;
    }
    ASSERT_TRUE(follow("to_hallway", "hallway"));
    EXPECT_TRUE(follow("to_lounge", "diamond_scene"));
}

TEST_F(RewardsTest, TrophiesAreAnnouncedInTurnSavedAndReportedOnce) {
    winEverythingUpTo(1);
    // One patient short of the 500 that the trophy scene shows below, so this count must not add a
    // third trophy to the list.
    game.player().patientsServed = 499;
    game.player().nrProductsBurned = 3;
    announceNewTrophies(scene());
    EXPECT_EQ(scene().child<Label>("trophy_name").textId(), "TROPHY_1");
    // Long enough for both notices to play one after the other. The list is checked only then, in
    // the order of awarding.
    run(12'000);
    EXPECT_EQ(Player(game).trophies, (std::vector<std::string>{"TROPHY_1", "TROPHY_18"}));
    EXPECT_TRUE(game.services().achievements.isReported("TROPHY_18"));
    EXPECT_FALSE(Trophies(game).awardNext());

    game.scenes().showScene<TrophyScene>(game.scenes().createScene("trophy"));
    tap(scene().child("patients"));
    EXPECT_EQ(scene().child<Label>("progress").text(), "499 / 500");
}

TEST_F(RewardsTest, OnTheMapATrophysNoticeStopsBelowTheSign) {
    for (const auto& [width, height] : {std::pair{1280, 720}, {1024, 768}}) {
        resizeWindow(width, height);
        winEverythingUpTo(1);
        // The player outlives the loop's first pass. Without this the trophies would already be
        // owned in the second window size and no notice would appear.
        game.player().trophies.clear();
        game.scenes().showScene<MapScene>(game.scenes().createScene("map"));
        run(600);
        ASSERT_NE(scene().getChild("trophy_notice"), nullptr);
        const Rect notice = scene().child("trophy_notice").screenBounds();
        const Rect sign = scene().child("sign").screenBounds();
        EXPECT_FALSE(notice.overlaps(sign)) << width;
        // Together with the overlap check this keeps the notice in a band under the sign: not
        // touching it, yet less than 60 away.
        EXPECT_LT(notice.y - sign.bottom(), 60) << "just below it";
        for (const char* button : {"money", "stars", "next"}) {
            EXPECT_FALSE(notice.overlaps(scene().child(button).screenBounds())) << button;
        }
    }
}

}  // namespace
}  // namespace cw
