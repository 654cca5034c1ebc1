/*
 * Walks through the screens around the shifts: splashes, title, settings, map, the dialogs that
 * start and end a level, introductions and promotions. Screens are shown afresh by name, buttons
 * are tapped by the name of their node, and progress is set up through `Progress` instead of being
 * played. Whether something lasts is checked by reading it back into a new `Player`, `Settings` or
 * `Game`. The last tests do without the fixture, as they need games of their own over a damaged or
 * unwritable save folder.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Modules.h"
#include "engine/profile/Settings.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/level/LevelDescription.h"
#include "game/minigames/endless/RandomMinigame.h"
#include "game/screens/GameplayUnlockedDialog.h"
#include "game/screens/Introduction.h"
#include "game/screens/LevelDoneDialog.h"
#include "game/screens/LevelStartDialog.h"
#include "game/screens/MapScene.h"
#include "game/screens/TitleScene.h"
#include "platform/DesktopPlatform.h"
#include "support/Disk.h"
#include "support/GameTest.h"

namespace cw {
namespace {

using testing::HasSubstr;

class MenusTest : public GameTest {
protected:
    LevelId level(std::string_view name) { return LevelId::find(game.globals, name).value(); }
    // Each call builds a new scene, so it counts as another visit to the map and replaces the
    // scene before it.
    MapScene& showMap() { return game.scenes().showScene<MapScene>(game.scenes().createScene("map")); }
    void showTitle() { game.scenes().showScene<TitleScene>(game.scenes().createScene("title")); }
    // Empty when no dialog is open, so one comparison tells both whether there is a dialog and
    // which.
    std::string openDialog() { return scene().topDialog() ? scene().topDialog()->name : ""; }

    /// In the frontmost dialog, or else in the scene.
    void push(std::string_view button) {
        tap(scene().topDialog() ? scene().topDialog()->child(button) : scene().child(button));
        // Leaves time for a dialog to open or close before the next step looks at it.
        run(700);
    }
};

TEST_F(MenusTest, OnlyAStarOnAStoryDayOpensTheWay) {
    Progress progress(game);
    const struct {
        const char* played;
        int stars;
        const char* furthest;
    } steps[] = {{"ward_1", 0, "ward_1"},        {"ward_1", 1, "ward_2"}, {"ward_2", 1, "ward_3"},
                 {"kitchen_1", 3, "ward_3"},     {"ward_1", 3, "ward_3"}, {"ward_10", 1, "pharmacy_1"},
                 {"surgery_10", 1, "pharmacy_1"}};
    // The steps build on each other. A shift without a star opens nothing, three stars in the
    // kitchen open no further day, and a replay of `ward_1` does not take the way back from
    // `ward_3` to `ward_2`.
    for (const auto& step : steps) {
        progress.record(level(step.played), {.score = 10, .stars = step.stars});
        EXPECT_EQ(progress.furthest().name, step.furthest) << step.played;
    }
    // Seven results of 10 points, of which the first had no star: the other six make 60.
    EXPECT_EQ(game.player().money, 60);
}

TEST_F(MenusTest, AWorseReplayLosesNothing) {
    // Each result is better in one respect: the first in score, stars and the first flag, the
    // second in the last flag. The record keeps the higher numbers and any flag that was ever set.
    Progress(game).record(level("ward_1"), {70, 3, true, false});
    Progress(game).record(level("ward_1"), {20, 1, false, true});
    game.player().save();
    EXPECT_EQ(Player(game).levels.at("ward_1"), (LevelRecord{70, 3, true, true}));
}

TEST_F(MenusTest, TheSplashesLeadToTheTitleAndCanBeSkipped) {
    const auto isAtTitle = [&] { return scene().name == "title"; };
    game.start();
    // Left alone, the splashes take between 8 and 12 seconds.
    EXPECT_FALSE(runUntil(isAtTitle, 8000));
    EXPECT_TRUE(runUntil(isAtTitle, 4000));

    game.start();
    run(700);
    // One splash is skipped by a tap and another by a key, which brings the title well before the
    // 8 seconds are over.
    tap({100, 100});
    run(700);
    pressKey(Key::Escape);
    EXPECT_TRUE(runUntil(isAtTitle, 2000));
}

TEST_F(MenusTest, TheTitlesTwinklingLightOpensTheEndlessMode) {
    showTitle();
    // Where frames cost much, the title is drawn less often, but not a game that is played over it.
    EXPECT_TRUE(scene().onlyWaitsForPlayer());
    push("beacon");
    // The endless mode is a dialog over the title and not a scene of its own, so the title has to
    // notice that it is being played.
    EXPECT_NE(dynamic_cast<RandomMinigame*>(scene().topDialog()), nullptr);
    EXPECT_FALSE(scene().onlyWaitsForPlayer());
}

TEST_F(MenusTest, QuitsOnlyAfterAYes) {
    showTitle();
    // The check at the top of each round is about the answer before it: neither "no" nor closing
    // the question may quit.
    for (const char* answer : {"button_no", "button_close", "button_yes"}) {
        EXPECT_FALSE(game.hasQuit());
        pressKey(Key::Escape);
        run(300);
        push(answer);
    }
    EXPECT_TRUE(game.hasQuit());
}

TEST_F(MenusTest, SettingsTakeEffectAtOnceAndLast) {
    showTitle();
    push("settings");
    const Rect slider = scene().child("music").screenBounds();
    // The drag ends 200 units beyond the left end of the slider, so the volume must stop at 0.
    drag(slider.center(), {slider.x - 200, slider.y});
    // A tap lands in the middle of a slider, which is a volume of 0.5.
    push("sound");
    push("full_screen");
    push("language_de");
    EXPECT_EQ(game.texts().language(), "de");

    // Read back without any explicit save, so each change must have been stored as it was made.
    const Settings saved(game);
    EXPECT_EQ(saved.musicVolume(), 0);
    EXPECT_NEAR(saved.soundVolume(), 0.5, 0.01);
    EXPECT_TRUE(saved.fullScreen());
    EXPECT_EQ(saved.language(), "de");
}

TEST_F(MenusTest, EveryOpenLevelHasAStartDialogOnScreenAndALockedOneHasNone) {
    showMap();
    // In a new profile `ward_2` is still locked.
    push("ward_2");
    EXPECT_EQ(openDialog(), "");

    resizeWindow(1024, 768);
    // Without promotions no other dialog can come up over the map and take the taps.
    game.globals.set("promotions", Table());
    Progress progress(game);
    progress.openUpTo(progress.levels().back());
    MapScene& map = showMap();
    for (const LevelId& id : progress.levels()) {
        // The map shows one episode at a time. One push is enough because the levels come in the
        // order of the episodes.
        if (id.episode != map.episode()) push("next");
        tap(map.child(id.name));
        // Null both when no dialog opened and when it is one of another type.
        auto* dialog = dynamic_cast<LevelStartDialog*>(map.topDialog());
        ASSERT_TRUE(dialog) << id.name;
        const Rect box = dialog->bounds();
        EXPECT_TRUE(map.localBounds().contains(box.topLeft()) && map.localBounds().contains(box.topLeft() + box.size()))
            << id.name;
        EXPECT_FALSE(dialog->child<Label>("teaser").overflows() || dialog->child<Label>("teaser_title").overflows());
        // Otherwise the next `push` would look for its button in this dialog and not on the map.
        dialog->remove();
    }
}

TEST_F(MenusTest, TheStartDialogPointsAtItsSourceFromTheRoomierSide) {
    GameNode& source = scene().add<GameNode>({{"x", 100}, {"y", 50}});
    LevelStartDialog& dialog = LevelStartDialog::open(source, level("ward_1"));
    // The dialog begins 190 - 100 = 90 units to the right of its source. The arrow is level with
    // the source: -54 + 104 = 50.
    EXPECT_EQ(dialog.position, (Vec2{190, -54}));
    EXPECT_EQ(dialog.child("arrow").position, (Vec2{20, 104}));
    EXPECT_EQ(dialog.child<Label>("2star_value").text(), "45");

    source.position = {2000, 768};
    // Moving the source does not move the dialog; it takes a new layout.
    dialog.layoutTree();
    // Near the right edge the dialog changes sides and keeps the same distance: 2000 - 90 = 1910.
    // The arrow is mirrored to point the other way.
    EXPECT_EQ(dialog.bounds().right(), 1910);
    EXPECT_EQ(dialog.bounds().center().y, 768);
    EXPECT_TRUE(dialog.child("arrow").flipHorizontal);
}

TEST_F(MenusTest, IntroductionsComeDueInOrderAndFitTheirDialog) {
    game.modules().dofile("script/Values");
    const Table introductions = game.globals["levelDesc"]["introductions"].table();
    Player& player = game.player();
    const auto introduceUpTo = [&](std::string_view name) {
        // Whatever is due stays due until it is in `introduced`, so the `push_back` at the end of
        // the loop is what lets it finish.
        while (const auto due = Introduction::nextDue(introductions, level(name), player)) {
            Dialog& dialog = GameplayUnlockedDialog::open(scene(), *due);
            dialog.forEachDescendant<Label>([](Label& label) { EXPECT_FALSE(label.overflows()) << label.text(); });
            dialog.remove();
            player.introduced.push_back(due->feature);
        }
    };
    introduceUpTo("ward_4");
    EXPECT_THAT(player.introduced, testing::ElementsAre("goldenHearts", "miniGame2", "gestures"));
    introduceUpTo("surgery_10");
    // By the last of these levels every entry of the table must have come due once.
    EXPECT_EQ(player.introduced.size(), introductions.fields().size());
}

TEST_F(MenusTest, TheKitchenIntroducesNoneOfTheHospitalsTreatmentsWhichWaitForTheNextDepartmentShift) {
    Player& player = game.player();
    std::vector<std::string> inKitchen;
    std::string firstAfterKitchen;
    bool wasInKitchen = false;
    for (const LevelId& id : LevelId::all(game.globals)) {
        // Unlike the test above, this takes the introductions from each shift's own description,
        // where a kitchen shift may have others than a ward.
        const TablePtr fields = LevelDescription::ofShift(game, id).fields;
        while (const auto due = Introduction::nextDue((*fields)["introductions"].table(), id, player)) {
            player.introduced.push_back(due->feature);
            if (id.room == "kitchen") inKitchen.push_back(due->feature);
            if (wasInKitchen && firstAfterKitchen.empty()) firstAfterKitchen = id.name + " " + due->feature;
        }
        // Set only after the level's own introductions are through; set earlier, the first kitchen
        // shift would count as coming after the kitchen.
        wasInKitchen = wasInKitchen || id.room == "kitchen";
    }
    EXPECT_THAT(inKitchen, testing::IsEmpty());
    EXPECT_EQ(firstAfterKitchen, "ward_3 miniGame2") << "the injections are taught in the ward after the kitchen";
}

TEST_F(MenusTest, TheMapMovesOnAfterADepartmentsLastDayButStaysForAReplay) {
    Progress progress(game);
    progress.record(level("ward_10"), {.score = 300, .stars = 2});
    // Entering the last day of the ward shows the next episode, whereas `ward_c5` keeps the map on
    // the first.
    for (const auto& [played, episode] : {std::pair{"ward_10", 2}, {"ward_c5", 1}}) {
        progress.enter(level(played));
        EXPECT_EQ(showMap().episode(), episode) << played;
    }
}

TEST_F(MenusTest, StarsLandOneByOneAsTheScorePassesThemAndContinueStandsInTheMiddle) {
    LevelDoneDialog& dialog = LevelDoneDialog::open(scene(), level("ward_2"), {.score = 110, .stars = 2});
    for (const auto& [star, score] : {std::pair{"1star", "60"}, {"2star", "100"}}) {
        // The name is copied into a capture of its own, as not every compiler lets a lambda
        // capture a structured binding directly. The wait ends as soon as the star shows, so the
        // label is read at the score that brought it.
        ASSERT_TRUE(runUntil([&, star = star] { return dialog.child(star).visible; }, 5000));
        EXPECT_EQ(dialog.child<Label>("score").text(), score);
    }
    // The counting goes on from 100 to the final 110, which is short of a third star.
    ASSERT_TRUE(runUntil([&] { return dialog.isSettled(); }, 5000));
    EXPECT_FALSE(dialog.child("3star").visible);
    EXPECT_THAT(dialog.child<Label>("money").text(), HasSubstr("110"));

    // The challenge was missed, and is crossed out rather than merely left grey.
    ASSERT_EQ(dialog.child("challenge").children().size(), 1);
    EXPECT_EQ(dynamic_cast<Sprite&>(*dialog.child("challenge").children().front()).imageId(), "cross_mark:game");

    EXPECT_FALSE(dialog.child("challenge_star").visible) << "it was not met at all";

    const Rect onward = dialog.child("continue").screenBounds(), again = dialog.child("replay").screenBounds();
    EXPECT_NEAR(onward.center().x, dialog.child("score_window").screenBounds().center().x, 1);
    EXPECT_LT(again.right(), onward.x) << "replay stands to the left of continue, clear of it";
}

TEST_F(MenusTest, AChallengeMetWithoutAStarSaysWhyItsDiamondIsMissing) {
    // 57 points are just below the 60 at which the first star of this level lands, and the last
    // argument says that the challenge was met.
    LevelDoneDialog& dialog = LevelDoneDialog::open(scene(), level("ward_2"), {.score = 57}, true);
    ASSERT_TRUE(runUntil([&] { return dialog.isSettled(); }, 8000));
    const GameNode& why = dialog.child("challenge_star");
    EXPECT_TRUE(why.visible);
    EXPECT_FALSE(why.screenBounds().overlaps(dialog.child("replay").screenBounds()));
}

TEST_F(MenusTest, PromotionsComeOnceEachWhereAskedForAndNeverToANewPlayer) {
    const auto visitsShow = [&] {
        std::string shown;
        // Visits the map again and again until a visit shows no dialog. It ends only because each
        // promotion is shown once; the names are collected in the order of the visits.
        for (showMap(); scene().topDialog(); showMap()) shown += openDialog() + " ";
        return shown;
    };
    // Nothing may come up as long as no progress has been made.
    EXPECT_EQ(visitsShow(), "");
    Progress(game).openUpTo(level("surgery_1"));
    EXPECT_EQ(visitsShow(), "information request_email ");
    // The remaining two are shown only when asked for, each through a setting of its own. The two
    // from before do not come back.
    game.globals["defaultValues"].table().set("show_advertisement", "true");
    game.globals.set("noVQ3Map", false);
    EXPECT_EQ(visitsShow(), "advertisement vq_dialog ");
}

TEST_F(MenusTest, APictureKeepsItsCloseButtonOnScreenAfterAResize) {
    resizeWindow(1600, 900);
    scene().openNamedDialog("advertisement");
    // The window goes from 16:9 to 4:3 while the picture is open, so the button has to move
    // inwards to stay in view.
    resizeWindow(800, 600);
    run(300);
    EXPECT_EQ(scene().child("close").screenBounds().right(), 2038);
}

TEST_F(MenusTest, OnlyAWholeAddressIsSignedUp) {
    scene().openNamedDialog("request_email");
    run(300);
    // The part after the @ has no dot yet, so "ok" must neither write the file nor close the
    // dialog.
    type("ambrel@cresswyn");
    push("ok");
    EXPECT_FALSE(fileExists(game.saveDir() + "/newsletter.dat"));
    // Typed on to the end of what is already in the field, which completes the address.
    type(".example");
    push("ok");
    EXPECT_THAT(readFile(game.saveDir() + "/newsletter.dat").value_or(""), HasSubstr("ambrel@cresswyn.example"));
    EXPECT_EQ(openDialog(), "");
}

TEST_F(MenusTest, AFailedSaveIsShownAndTriedAgainOnTheMap) {
    resizeWindow(1024, 768);
    const MapScene& map = showMap();
    game.player().money = 77;
    {
        // Saves fail only while this object lives; the end of the block gives the disk back.
        const FullDisk full;
        game.player().save();
    }
    // The sign appears on the map that is already open, without another visit.
    ASSERT_TRUE(map.getChild("save_failure"));
    run(500);
    // On the narrowest screen it still leaves the map's tallies and purse in sight.
    for (const char* tally : {"guinea_pigs", "money"}) {
        // A tally is measured by its parent, so that the sign also keeps clear of what surrounds
        // the number.
        EXPECT_FALSE(map.child("save_failure").screenBounds().overlaps(map.child(tally).parent()->screenBounds()))
            << tally;
    }

    // The new visit saves once more, this time with success: the sign is gone and the money is on
    // disk. `map` belongs to the visit before and is not used from here on.
    EXPECT_FALSE(showMap().getChild("save_failure"));
    EXPECT_EQ(Player(game).money, 77);
}

// For tests outside the fixture, which hold a `Game` of their own.
Scene& showTitle(Game& game) {
    return game.scenes().showScene<TitleScene>(game.scenes().createScene("title"));
}

TEST(DamagedProfile, IsAnnouncedOnceAtTheTitle) {
    // With one good save there is nothing to fall back on; with two, the earlier one can be
    // restored. The third file can be read, but its count is too large, so the profile is kept and
    // the value repaired.
    const std::tuple<int, const char*, const char*> cases[] = {{1, "garbage", "PROFILE_LOST"},
                                                               {2, "garbage", "PROFILE_RESTORED"},
                                                               {1, "return {money = 3000000000}", "PROFILE_REPAIRED"}};
    for (const auto& [goodSaves, damage, messageId] : cases) {
        TemporaryFolder folder;
        HeadlessPlatform platform;
        const LaunchOptions options{.dataDir = installedDataDir(), .saveDir = folder.path(), .language = "en"};
        const auto titleOf = showTitle;
        // Each round is a whole run of the game with one save in it.
        for (int i = 0; i < goodSaves; ++i) Game(platform, options).player().save();
        // The result is a failure if there is one, so false means that the damage was written.
        ASSERT_FALSE(writeFileAtomically(folder.path() + "/profile.dat", damage));
        {
            Game game(platform, options);
            EXPECT_EQ(titleOf(game).child<Label>("message").textId(), messageId);
            // The second title in the same run must be silent.
            EXPECT_FALSE(titleOf(game).topDialog());
        }
        // A new start over the same folder is silent too: the damage was dealt with in the run
        // before and not merely announced.
        Game later(platform, options);
        EXPECT_FALSE(titleOf(later).topDialog());
    }
}

TEST(UnwritableSaveFolder, IsAnnouncedOnceAtTheTitleAndNamedAtEveryFailedSave) {
    TemporaryFolder folder;
    // Root may write in any folder, but not below a file.
    ASSERT_FALSE(writeFileAtomically(folder.path() + "/file", ""));
    HeadlessPlatform platform;
    Game game(platform, {.dataDir = installedDataDir(), .saveDir = folder.path() + "/file/save", .language = "en"});
    // No save is asked for here; the title finds out by itself that the folder cannot be used.
    const Scene& title = showTitle(game);
    ASSERT_TRUE(title.getChild("save_failure"));
    EXPECT_EQ(title.child("save_failure").child<Label>("message").textId(), "SAVE_FOLDER_UNWRITABLE");
    const Scene& next = showTitle(game);
    EXPECT_FALSE(next.getChild("save_failure"));
    // The announcement at the title is made once, but a save that fails later puts the sign on
    // whichever scene is open, here `next`.
    EXPECT_FALSE(game.player().save());
    ASSERT_TRUE(next.getChild("save_failure"));
    EXPECT_EQ(next.child("save_failure").child<Label>("message").textId(), "SAVE_FOLDER_UNWRITABLE");
}

}  // namespace
}  // namespace cw
