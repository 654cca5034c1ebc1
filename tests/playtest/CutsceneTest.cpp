#include <fmt/core.h>
#include <gmock/gmock.h>

#include <sstream>

#include "core/Convert.h"
#include "core/Serializer.h"
#include "core/TableReader.h"
#include "engine/Modules.h"
#include "engine/scenes/SceneManager.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"
#include "game/Player.h"
#include "game/characters/Patient.h"
#include "game/level/BaseLevel.h"
#include "game/level/LevelEvent.h"
#include "game/minigames/Minigame.h"
#include "game/objects/ProgressBar.h"
#include "game/screens/LevelScene.h"
#include "game/screens/RoamingScene.h"
#include "platform/DesktopPlatform.h"
#include "platform/Files.h"
#include "playtest/PlayRun.h"
#include "playtest/players/StoryPlayer.h"
#include "playtest/story/Cutscenes.h"

namespace cw::playtest {
namespace {

using testing::IsEmpty;

struct Expected {
    std::string id;
    /// Empty for no hand-over.
    std::string next;
    /// The lines in order: what their keys begin with, and the endings, of which "2..5" stands for four.
    std::string family = {};
    std::string endings = {};
};

const Expected episode1[] = {
    {"intro", "intro_title", "INTRO_", "1..8 CHOICE 9-a 10-a 11-a 12-a 13-a 14 14B 15..21"},
    {"intro_title", "ep1_0_start"},
    {"ep1_0_start", "ep1_0_start2", "EP1_DAY0_", "1..8"},
    {"ep1_0_start2", "ep1_1_enter_hospital", "EP1_DAY0_", "9..15"},
    {"ep1_1_enter_hospital", "ep1_1_start", "EP1_DAY1_", "1..6"},
    {"ep1_1_initScene", ""},
    {"ep1_1_start", "game", "EP1_DAY1_", "7..13"},
    {"ep1_1_end", "ep1_1_end2", "EP1_DAY1_DAYEND", "1..3"},
    {"ep1_1_end2", "map", "EP1_DAY1_DAYEND", "4..10"},
    {"ep1_2_start", "game", "EP1_DAY2_", "1..6"},
    {"ep1_2_event_start", ""},
    {"ep1_2_event_click1", "", "EP1_DAY2_EVENT_", "1..4"},
    {"ep1_2_event_click2", "", "EP1_DAY2_EVENT_", "5..7"},
    {"ep1_2_event_click3", "", "EP1_DAY2_EVENT_", "8..11"},
    {"ep1_2_event_click4", "", "EP1_DAY2_EVENT_", "12..14"},
    {"ep1_2_end", "map", "EP1_DAY2_DAYEND", "1..9"},
    {"ep1_3_start", "game", "EP1_DAY3_", "1..8"},
    {"ep1_3_end", "map", "EP_DAY3_DAYEND", "1..12"},
    {"ep1_4_start", "game", "EP1_DAY4_", "1..7"},
    {"ep1_4_event_click1", "", "EP1_DAY4_EVENT_", "1"},
    {"ep1_4_event_click2", "", "EP1_DAY4_EVENT_", "2"},
    {"ep1_4_event_click3", "", "EP1_DAY4_EVENT_", "3"},
    {"ep1_4_event_click4", "", "EP1_DAY4_EVENT_", "4"},
    {"ep1_4_event_click5", "", "EP1_DAY4_EVENT_", "5"},
    {"ep1_4_event_click6", "", "EP1_DAY4_EVENT_", "6"},
    {"ep1_4_event_click7", "", "EP1_DAY4_EVENT_", "7"},
    {"ep1_4_end", "map", "EP1_DAY4_DAYEND_", "1..7"},
    {"ep1_5_start", "game", "EP1_DAY5_", "1..7"},
    {"ep1_5_end", "ep1_5_end_crash_site", "EP1_DAY5_DAYEND_", "1..6 10 7..9"},
    {"ep1_5_end_crash_site", "map"},
    {"ep1_6_start", "game", "EP1_DAY6_", "0..5"},
    {"ep1_6_end", "map", "EP1_DAY6_DAYEND_", "1 2 2b 3..5"},
    {"ep1_7_start", "game", "EP1_DAY7_", "1..8"},
    {"ep1_7_end", "ep1_7_end2"},
    {"ep1_7_end2", "ep1_7_end3", "EP1_DAY7_DAYEND_", "1..7"},
    {"ep1_7_end3", "map"},
    {"ep1_8_start", "game", "EP1_DAY8_", "1..4 4B 4C 5..11"},
    {"ep1_8_end", "map", "EP1_DAY8_DAYEND_", "1..10"},
    {"ep1_9_start", "game", "EP1_DAY9_", "1..8"},
    {"ep1_9_end", "map", "EP1_DAY9_DAYEND_", "1..5"},
    {"ep1_10_start", "game", "EP1_DAY10_", "1..5"},
    {"ep1_10_end", "ep1_10_end2", "EP1_DAY10_DAYEND_", "1..13"},
    {"ep1_10_end2", "ep1_5_end_crash_site", "EP1_DAY10_DAYEND_", "14..19"},
    {"ep1_ch1_start", "game", "ELVRA_KITCHEN_", "1..5"},
    {"ep1_ch2_start", "game"},
    {"ep1_ch3_start", "game"},
    {"ep1_ch4_start", "game"},
    {"ep1_ch5_start", "game"},
    {"ep1_c2_steal1", ""},
    {"ep1_c2_steal2", ""},
};

const Expected episode5[] = {
    {"ep5_2_start", "game", "EP5_DAY2_",
     "WAKE1 START1 START2 START3 START4 START5 START6 START7 START8 START9 START10 START11 START12 START13 START14 "
     "START15 WAKE2 WAKE3 WAKE4 WAKE5"},
    {"ep5_9_end", "ep5_9_end_surgery", "EP5_DAY9_END", "1..4"},
    {"ep5_9_end_surgery", "ep5_9_end_heartbeat", "EP5_DAY9_END", "5..9"},
    {"ep5_9_end_heartbeat", "map", "EP5_DAY9_END", "10..13"},
    {"ep5_10_event_start", ""},
    {"ep5_10_event_click1", "", "EP5_DAY10_EVENT_", "1..3"},
    {"ep5_10_event_click2", "", "EP5_DAY10_EVENT_", "4..6"},
    {"ep5_10_event_click3", "", "EP5_DAY10_EVENT_", "7..9"},
    {"ep5_10_event_click4", "", "EP5_DAY10_EVENT_", "10..13"},
};

const Expected episode2[] = {
    {"ep2_1_start", "game", "EP2_DAY1_START", "1..8"},
    {"ep2_1_end", "map", "EP2_DAY1_END", "1..8"},
    {"ep2_2_start", "game", "EP2_DAY2_START", "1..7"},
    {"ep2_2_end", "map", "EP2_DAY2_END", "1..6"},
    {"ep2_3_start", "game", "EP2_DAY3_START", "1..7"},
    {"ep2_3_end", "map", "EP2_DAY3_END", "_ADD1 1..5"},
    {"ep2_4_start", "game", "EP2_DAY4_START", "1..8"},
    {"ep2_4_end", "ep2_4_end_torvin"},
    {"ep2_4_end_torvin", "ep2_4_end_hallway", "EP2_DAY4_END", "1..14"},
    {"ep2_4_end_hallway", "map", "EP2_DAY4_END", "15"},
    {"ep2_5_start", "game", "EP2_DAY5_START", "1A 1B 2..7"},
    {"ep2_5_end", "ep2_5_end_ilvane", "EP2_DAY5_END", "1..4"},
    {"ep2_5_end_ilvane", "map", "EP2_DAY5_END", "5 6"},
    {"ep2_6_start", "ep2_6_start_hallway", "EP2_DAY6_START", "1..4"},
    {"ep2_6_start_hallway", "ep2_6_start_game", "EP2_DAY6_START", "5..10"},
    {"ep2_6_start_game", "game"},
    {"ep2_6_end", "ep2_6_end_hallway", "EP2_DAY6_END", "1..5"},
    {"ep2_6_end_hallway", "ep2_6_end_toilet"},
    {"ep2_6_end_toilet", "map", "EP2_DAY6_END", "6..16"},
    {"ep2_7_start", "game", "EP2_DAY7_START", "1..8"},
    {"ep2_7_end", "map", "EP2_DAY7_END", "1..9"},
    {"ep2_8_start", "game", "EP2_DAY8_START", "1..4"},
    {"ep2_8_end", "ep2_8_end_torvins_office", "EP2_DAY8_END", "1..5"},
    {"ep2_8_end_torvins_office", "map"},
    {"ep2_9_start", "ep2_9_start_pharmacy", "EP2_DAY9_START", "1..5"},
    {"ep2_9_start_pharmacy", "game", "EP2_DAY9_START", "6..9"},
    {"ep2_9_end", "ep2_9_end_torvins_office"},
    {"ep2_9_end_torvins_office", "ep2_9_end_torvin_bedroom", "EP2_DAY9_END", "0..9"},
    {"ep2_9_end_torvin_bedroom", "map", "EP2_DAY9_END", "10..17"},
    {"ep2_10_start", "game", "EP2_DAY10_START", "1..6"},
    {"ep2_10_end", "map", "EP2_DAY10_END", "1..8"},
};

const Expected laterEpisodes[] = {
    {"ep3_3_end", "ep3_3_end_flashback", "EP3_DAY3_END", "1..5"},
    {"ep3_3_end_flashback", "map", "",
     "EP3_DAY3_END6 EP3_DAY3_END7 EP3_DAY3_END8 EP3_DAY3_END9 FLASHBACK_SEARCHED_entrance FLASHBACK_SEARCHED_tipi "
     "FLASHBACK_SEARCHED_closet FLASHBACK_SEARCHED_search_spot1 FLASHBACK_SEARCHED_search_spot2 "
     "FLASHBACK_SEARCHED_search_spot3 FLASHBACK_SEARCHED_search_spot4 EP3_DAY3_END10 EP3_DAY3_END11 EP3_DAY3_END12"},
    {"ep6_10_end_hallway", "ep6_10_end_lobby", "EP6_DAY10_END", "13..20"},
    {"ep6_10_end_lobby", "ep6_10_end_dawn", "EP6_DAY10_END", "21..30"},
    {"ep6_10_end_dawn", "ep6_10_end_credits", "EP6_DAY10_END", "31..36"},
    {"ep6_10_end_credits", "map"},
};

const Expected surgeryVisits[] = {
    {"ep6_8_event_start", ""},
    {"ep6_8_event_click1", "", "EP6_DAY8_EVENT_", "1..3"},
    {"ep6_8_event_click2", "", "EP6_DAY8_EVENT_", "4..6"},
    {"ep6_8_event_click3", "", "EP6_DAY8_EVENT_", "7..9"},
    {"ep6_8_event_done", ""},
};

void PrintTo(const Expected& scene, std::ostream* out) {
    *out << scene.id;
}

std::vector<std::string> keysOf(const std::string& family, const std::string& endings) {
    std::vector<std::string> keys;
    std::istringstream words(endings);
    for (std::string word; words >> word;) {
        int first = 0;
        int last = 0;
        if (std::sscanf(word.c_str(), "%d..%d", &first, &last) < 2) {
            keys.push_back(family + word);
            continue;
        }
        for (int n = first; n <= last; ++n) keys.push_back(family + std::to_string(n));
    }
    return keys;
}

/// What a cutscene may have changed. Patients come by the clock, which a skip leaves behind, and so does the fade of an
/// event's bar.
std::vector<std::string> stateOf(BaseLevel& room) {
    std::vector<std::string> states;
    for (const SpriteExt* sprite : room.getSpriteExts()) {
        if (sprite->name.empty() || dynamic_cast<const Patient*>(sprite)) continue;
        std::string& state =
            states.emplace_back(fmt::format("{} at {:.0f}, {:.0f} in {}", sprite->name, sprite->position.x,
                                            sprite->position.y, sprite->currentAnimation()));
        for (const char* key :
             {"visible", "shadowVisible", "flipHorizontal", "clickable", "direction", "floor", "rotation", "stock"}) {
            state += fmt::format(" {}={}", key, sprite->getField(key).toString());
        }
        if (!dynamic_cast<const ProgressBar*>(sprite)) state += fmt::format(" alpha={:.2f}", sprite->alpha);
        for (const std::string& slot : sprite->appearanceSlots()) state += " with " + slot;
    }
    return states;
}

const Options quickly{.frameMs = 50, .width = 1024, .height = 768};

class CutsceneTest : public testing::TestWithParam<Expected> {};

TEST_P(CutsceneTest, PlaysItsLinesInOrderAndASkipLeavesTheSameRoom) {
    const Expected& scene = GetParam();
    PlayRun watching(quickly, scene.id);
    const CutsceneResult watched = playCutscene(watching, scene.id, {});
    EXPECT_THAT(watching.game.log.faults(), IsEmpty());
    ASSERT_TRUE(watched.finished);
    EXPECT_EQ(watched.lines, keysOf(scene.family, scene.endings));
    EXPECT_EQ(watched.next.value_or(""), scene.next);
    // A scene may be marked as gameplay and still go to the map: only the hand-over to the game begins a shift.
    EXPECT_EQ(watched.startedShift, scene.next == "game");

    PlayRun skipping(quickly, scene.id);
    const CutsceneResult skipped = playCutscene(skipping, scene.id, {.skips = true});
    EXPECT_THAT(skipping.game.log.faults(), IsEmpty());
    ASSERT_TRUE(skipped.finished);
    EXPECT_EQ(skipped.next, watched.next);
    EXPECT_EQ(skipped.startedShift, watched.startedShift);
    EXPECT_LE(skipped.lines.size(), 1u);
    // An event sets itself up in the first frames of the shift. A skip goes on into a follow-up, which is held against
    // its own watching, so the room is compared as it is handed over.
    const bool handsOverToACutscene = !scene.next.empty() && scene.next != "game" && scene.next != "map";
    if (!handsOverToACutscene) {
        for (PlayRun* playRun : {&watching, &skipping}) playRun->run(3 * quickly.frameMs);
    }
    EXPECT_THAT(stateOf(*skipping.game.level()), testing::ContainerEq(stateOf(*watching.game.level())));
}

INSTANTIATE_TEST_SUITE_P(Episode1, CutsceneTest, testing::ValuesIn(episode1));
INSTANTIATE_TEST_SUITE_P(Episode2, CutsceneTest, testing::ValuesIn(episode2));
INSTANTIATE_TEST_SUITE_P(LaterEpisodes, CutsceneTest, testing::ValuesIn(laterEpisodes));

TEST(EndingTest, ASkipStillLeavesTheBattleToPlayAndThenGoesOnToTheHallway) {
    PlayRun playRun(quickly, "ending");
    ASSERT_EQ(playCutscene(playRun, "ep6_10_end", {.skips = true}).next, "ep6_10_end_hallway");
    playRun.player = nullptr;
    playRun.run(500);
    EXPECT_EQ(playRun.game.level()->id().room, "hallway");
    EXPECT_THAT(playRun.game.log.faults(), IsEmpty());
}

/// A developer's build clears the battle's darkness away at once anywhere but in its place in the story.
TEST(EndingTest, DorransHeartIsSavedInAStrollOfTheSurgeryWhoseStoryTakesOverFromTheDark) {
    PlayRun playRun(quickly, "heart");
    playRun.game.globals.set("isDebug", true);
    ASSERT_EQ(playCutscene(playRun, "ep5_9_end", {}).next, "ep5_9_end_surgery");
    const auto battleLeftInTheDark = [&] {
        const auto* stroll = dynamic_cast<const RoamingScene*>(playRun.game.scenes().current());
        if (!stroll || playRun.game.scenes().isChangingScene()) return false;
        return std::ranges::any_of(stroll->children(), [](const GameNode* node) {
            const auto* battle = dynamic_cast<const Minigame*>(node);
            return battle && battle->finishTask;
        });
    };
    const PlayRun::Watchdog withinTheStory{.progress = [&] { return playRun.simulatedMs(); }, .limitMs = 600'000};
    ASSERT_TRUE(playRun.runUntil(battleLeftInTheDark, withinTheStory));
    EXPECT_EQ(playRun.game.level()->id().room, "surgery");
    ASSERT_TRUE(playRun.runUntil(
        [&] {
            const std::vector<TasksAnimation*> running = playRun.game.level()->taskSystem().animations();
            return std::ranges::any_of(running,
                                       [](const TasksAnimation* each) { return each->id == "ep5_9_end_heartbeat"; });
        },
        withinTheStory));
    EXPECT_THAT(playRun.game.log.faults(), IsEmpty());
}
TEST(EndingTest, ASkipOfTheDaysEndGoesOnInTheStrollUpToTheBattle) {
    PlayRun playRun(quickly, "heart");
    ASSERT_EQ(playCutscene(playRun, "ep5_9_end", {.skips = true}).next, "ep5_9_end_surgery");
    playRun.player = nullptr;
    const RoamingScene* stroll = nullptr;
    const auto isStrolling = [&] {
        stroll = dynamic_cast<const RoamingScene*>(playRun.game.scenes().current());
        return stroll && !playRun.game.scenes().isChangingScene();
    };
    ASSERT_TRUE(playRun.runUntil(isStrolling, {.progress = [&] { return playRun.simulatedMs(); }, .limitMs = 10'000}));
    EXPECT_TRUE(std::ranges::any_of(
        stroll->children(), [](const GameNode* node) { return dynamic_cast<const Minigame*>(node) != nullptr; }));
}
INSTANTIATE_TEST_SUITE_P(Episode5, CutsceneTest, testing::ValuesIn(episode5));
INSTANTIATE_TEST_SUITE_P(SurgeryVisits, CutsceneTest, testing::ValuesIn(surgeryVisits));

TEST(StealTest, EmptiesTheButtonItRobsAndLeavesTheOther) {
    for (const auto& [scene, robbed, spared] :
         {std::tuple{"ep1_c2_steal1", "pill1", "pill2"}, std::tuple{"ep1_c2_steal2", "pill2", "pill1"}}) {
        SCOPED_TRACE(scene);
        PlayRun playRun(quickly, scene);
        ASSERT_TRUE(playCutscene(playRun, scene, {}).finished);
        const BaseLevel& room = *playRun.game.level();
        EXPECT_EQ(room.getObject(robbed)->stock.count, 0);
        EXPECT_GT(room.getObject(spared)->stock.count, 0);
    }
}

TEST(IntroTest, TheSecondAnswerHasItsOwnLinesAndIsRemembered) {
    PlayRun playRun(quickly, "intro");
    EXPECT_EQ(playCutscene(playRun, "intro", {.answer = "no"}).lines,
              keysOf("INTRO_", "1..8 CHOICE 9-b 10-b 11-b 14 14B 15..21"));
    EXPECT_TRUE(playRun.game.player().isChosen("INTRO_CHOICE", "no"));
}

TEST(IntroTest, LeadsThroughTheOpeningIntoTheFirstShift) {
    PlayRun playRun(quickly, "intro");
    playCutscene(playRun, "intro", {.skips = true});
    EXPECT_FALSE(fieldOf<bool>(*playRun.game.player().properties, "hasSeenIntro"));

    ASSERT_TRUE(playRun.runUntil([&] { return playRun.game.level()->isPlaying; }, {}));
    EXPECT_EQ(playRun.game.level()->id().name, "ward_1");
    EXPECT_TRUE(fieldOf<bool>(*playRun.game.player().properties, "hasSeenIntro"));
    EXPECT_THAT(playRun.game.log.faults(), IsEmpty());
}

TEST(CutsceneTest, ASkipGoesOnThroughTheFollowUpsToTheMap) {
    PlayRun playRun(quickly, "ep1_1_end");
    ASSERT_EQ(playCutscene(playRun, "ep1_1_end", {.skips = true}).next, "ep1_1_end2");
    playRun.player = nullptr;
    EXPECT_TRUE(playRun.runUntil([&] { return playRun.game.scenes().isChangingScene(); }, {.patienceMs = 10'000}));
    EXPECT_THAT(playRun.game.log.faults(), IsEmpty());
}

TEST(CutsceneTest, DayFourEndsAlsoInAWardWithoutItsEvent) {
    PlayRun playRun(quickly, "ep1_4_end");
    // As when the ward has been set up again for the scene, with everything of the day but its event.
    const Handle<LevelScene> scene = playRun.game.scenes().showScene<LevelScene>({{"level", "ward_4"}});
    scene->level().event->remove();
    playRun.run(quickly.frameMs);
    ASSERT_FALSE(scene->level().event);
    ASSERT_TRUE(scene->playCutscene("ep1_4_end"));
    playRun.player = std::make_unique<StoryPlayer>(StoryPlayer::Habits{});
    EXPECT_TRUE(playRun.runUntil([&] { return playRun.game.scenes().isChangingScene(); }, {}));
    EXPECT_THAT(playRun.game.log.faults(), IsEmpty());
}

TEST(CutsceneTest, WendleKeepsHisTubeFromTheComaOn) {
    PlayRun playRun(quickly, "wendle");
    for (const auto& [level, hasTube] : {std::pair{"ward_4", false}, {"ward_c2", true}, {"ward_5", true}}) {
        playRun.game.scenes().showScene<LevelScene>({{"level", level}});
        const Character* wendle = playRun.game.level()->getCharacter("wendle");
        ASSERT_TRUE(wendle) << level;
        EXPECT_EQ(wendle->hasAppearance("tube"), hasTube) << level;
    }
}

TEST(CutsceneFilesTest, AreInTheSerializersForm) {
    constexpr int entryFieldLevel = 3;
    PlayRun playRun({}, "files");
    const std::vector<std::string> modules = playRun.game.modules().list("script/animations");
    ASSERT_FALSE(modules.empty());
    for (const std::string& module : modules) {
        const std::string text = readFile(installedDataDir() + "/" + module + ".tbl").value();
        Table globals;
        readTableText(text, module, globals);
        const std::string written =
            serializeTable("animationsDesc", globals["animationsDesc"].table(), entryFieldLevel);
        const auto differing = std::ranges::mismatch(text, written);
        EXPECT_TRUE(text == written) << module
                                     << " differs at: " << std::string(differing.in1, text.end()).substr(0, 200);
    }
}

}  // namespace
}  // namespace cw::playtest
