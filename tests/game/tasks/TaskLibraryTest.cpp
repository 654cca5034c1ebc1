/*
 * Plays the steps that stories are written in and checks the state they leave in the level. A
 * table of cases pairs step texts with a duration and a final check, and is run twice: once
 * watched to the end, with its time measured, and once with skipping switched on beforehand, where
 * the steps must be over as soon as they are played. The single tests after it cover what such a
 * pair cannot express: reported faults, states halfway through a step, skips that begin in the
 * middle, and what a story restores when it ends. Those tests mostly advance time by hand, so the
 * lengths of their runs are tied to the durations in the step texts.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/tasks/TasksAnimation.h"
#include "game/level/InventoryBar.h"
#include "game/level/LevelEvent.h"
#include "game/objects/Overhead.h"
#include "game/objects/Station.h"
#include "game/tasks/TaskTest.h"

namespace cw {
namespace {

/// Steps with the state they must leave behind, whether they are watched or skipped.
struct Case {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    // One or more step tables separated by commas, without braces around the whole list.
    const char* steps;
    /// Negative where it is not known exactly.
    double watchedMs;
    // A plain function pointer, so the lambdas cannot capture anything and reach the level through
    // the fixture they are given. The same check serves both runs, so it may only ask for what
    // holds in both.
    bool (*isDone)(TaskTest&);
};

// Gives null when the scene has no such node, which is how the cases prove a removal. Cases that
// use the result straight away need the node to exist after a skip too.
GameNode* find(TaskTest& test, std::string_view name) {
    return test.scene().getChild(name);
}

// The times are exact sums of what the steps wait for. FadeAway takes 100 + 200 + 300 for its fade
// and 50 for the plain step after it, so 650. Particles takes 200 for the fading removal and 300
// for the timed effect, so 500, while the two looping effects before them add nothing. In
// Interpolate the second step names no sprite, and its 500 does not count: the total stays at 800.
const Case cases[] = {
    {"Copy", R"({class = "CopyTask", actor = "ann", name = "twin"})", 0,
     [](TaskTest& t) { return t.level.getCharacter("twin") && find(t, "twin")->position == t.ann.position; }},
    {"Set", R"({class = "SetTask", actor = "ann", tgt = "box", floor = 3, x = 7, values = "floor=2*5"},
               {class = "SetTask", actor = "ann", tgt = "nothing", values = {floor = 9}})",
     0, [](TaskTest& t) { return t.box().floor == 10 && t.box().position.x == 7 && t.ann.floor == 9; }},
    {"Remove", R"({class = "PreloadIntoVideoMemoryTask", actor = "box"}, {class = "RemoveTask", actor = "box"})", 0,
     [](TaskTest& t) { return !find(t, "box"); }},
    {"StoryBars", R"({class = "StartStoryTask"}, {class = "StartStoryTask", wait = false}, {class = "EndStoryTask"})",
     1800, [](TaskTest& t) { return !t.level.isStoryMode(); }},
    {"FadeAway", R"({class = "FadeScreenTask", fadeIn = 100, fadeDelay = 200, fadeOut = 300}, {duration = 50})", 650,
     [](TaskTest& t) { return !find(t, "COVER_"); }},
    {"FadeAndStay",
     R"({class = "FadeScreenTask", fadeIn = 500, removeAtEnd = false, color = "{r=1, g=0, b=0, a=0.5}"})", 500,
     [](TaskTest& t) { return find(t, "COVER_")->alpha == 0.5 && find(t, "COVER_")->color.r == 1; }},
    {"CreditsAndSpeakers", R"({class = "CreditsTask", header1 = "CREDITS5", fadeDelay = 100},
                              {class = "ShowSpeakersTask", fadeDelay = 100}, {duration = 200})",
     200, [](TaskTest& t) { return !find(t, "COVER_"); }},
    {"Movie", R"({class = "PlayMovieTask", movie = "video/vq3.ogv", hideLevel = true, wait = true})", -1,
     [](TaskTest& t) { return !find(t, "video/vq3.ogv") && t.ann.isShown(); }},
    {"Sounds", R"({class = "PlaySoundTask", sound = "button:sound"},
                  {class = "LoopSoundTask", actor = "ann", sound = "button:sound"},
                  {class = "LoopSoundTask", actor = "box", sound = "button:sound"},
                  {class = "StopLoopSoundTask", actor = "box"})",
     0, [](TaskTest& t) { return t.ann.isLoopingSample() && !t.box().isLoopingSample(); }},
    {"Music", R"({class = "PlayMusicTask", music = "map"}, {class = "PlayMusicTask", mood = "em_tension"},
                 {class = "FadeMusicTask", volume = 0.5, duration = 500},
                 {class = "StopAllMusicTask", duration = 300, wait = true})",
     500, [](TaskTest& t) { return t.level.music() == "map"; }},
    {"Position", R"({class = "PositionTask", actor = "ann", position = {x = 5, y = 6}},
                    {class = "PositionTask", actor = "box", target = {x = 50, y = 60}, duration = 200, ease = "out"})",
     200,
     [](TaskTest& t) {
         // A position is taken at once and a target is moved to, so the whole 200 ms belong to the
         // box.
         return t.ann.position == Vec2{5, 6} && t.box().position == Vec2{50, 60};
     }},
    {"Interpolate", R"({class = "InterpolateTask", sprite = "box", interpolate = "rotation", useStartValue = false,
                        endValue = -5, duration = 800}, {class = "InterpolateTask", duration = 500})",
     800, [](TaskTest& t) { return t.box().rotation == -5; }},
    {"Wave", R"({class = "PositionWaveTask", actor = "box", doY = true, amplitude = 50, amplitudeDuration = 400,
                 duration = 100, wait = true})",
     100,
     [](TaskTest& t) {
         // The step ends after 100 ms although its amplitudeDuration is 400, and even so the box
         // must be exactly at this place and no longer animating.
         return t.box().position == Vec2{900, 1400} && !t.box().isAnimating();
     }},
    {"Shake", R"({class = "ScreenShakeTask", sprite = "box", course = "increase", duration = 300})", 300,
     [](TaskTest& t) {
         // Compared exactly, so the shake may not leave even a small offset behind.
         return t.box().position == Vec2{900, 1400};
     }},
    {"CountedAnimation", R"({class = "PlayAnimationTask", actor = "ann", animation = "work", cycles = 2, frameTime = -1,
                             duration = 600, loopSound = "button:sound"})",
     600, [](TaskTest& t) { return !t.ann.isCyclingAnimation() && !t.ann.isLoopingSample(); }},
    {"EndlessAnimation",
     R"({class = "PlayAnimationTask", actor = "ann", animation = "work", cycles = -1, wait = true,
         playDuringStory = "default"})",
     0, [](TaskTest& t) { return t.ann.currentAnimation() == "work"; }},
    {"DefaultAnimation", R"({class = "PlayAnimationTask", actor = "ann", animation = "work", cycles = 1, wait = true},
                            {class = "PlayDefaultAnimationTask", actor = "ann"})",
     -1, [](TaskTest& t) { return t.ann.currentAnimation() != "work"; }},
    {"Looks", R"({class = "VisibleTask", actor = "box"}, {class = "EmotionTask", actor = "ann", emotion = "sad"},
                 {class = "BaseTask", actor = "box", base = "diamond", section = "game"},
                 {class = "AllowIdleAnimationsTask", actor = "ann"})",
     0,
     [](TaskTest& t) {
         // Neither the VisibleTask nor the AllowIdleAnimationsTask is given a value here, and both
         // are expected to switch their setting off.
         return !t.box().visible && t.ann.emotion == "sad" && t.box().base() == "diamond" && !t.ann.playIdleAnimations;
     }},
    {"Appearances", R"({class = "SetAppearanceTask", actor = "box", appearanceValue = "a", selectionId = "unchosen"},
                       {class = "SetAppearanceTask", actor = "box", appearanceId = "b", appearanceValue = "c"},
                       {class = "RemoveAppearanceTask", actor = "box", appearanceId = "b"})",
     0, [](TaskTest& t) { return t.box().hasAppearance("a") && !t.box().hasAppearance("b"); }},
    {"Sit", R"({class = "SitTask", actor = "ann", chair = "stool"})", 0,
     [](TaskTest& t) { return t.ann.station() == find(t, "stool"); }},
    {"StandUp", R"({class = "SitTask", actor = "ann", chair = "stool"}, {class = "StandUpTask", actor = "ann"})", 0,
     [](TaskTest& t) { return !t.ann.station(); }},
    {"WalkSpeedOfATypeWithoutOne", R"({class = "CallTask", func = "characterTypes.plain = {}"},
                                      {class = "SetTask", actor = "ann", values = "animationWalkSpeed=1"},
                                      {class = "ResetAnimationWalkSpeedTask", actor = "ann", traits = "plain"})",
     0, [](TaskTest& t) { return t.ann.animationWalkSpeed == 600; }},
    {"Inventory",
     R"({class = "AddToInventoryTask", icon = "coin:game"}, {class = "AddToInventoryTask", icon = "star:game"},
                     {class = "AddToInventoryTask", icon = "heart:game", maxItems = 2})",
     0,
     [](TaskTest& t) {
         // With maxItems = 2 the third icon pushes out the oldest: coin, star, heart becomes star,
         // heart.
         return InventoryBar::of(t.scene()).icons() == std::vector<std::string>{"star:game", "heart:game"};
     }},
    {"TimedLine", R"({class = "MessageTask", actor = "ann", textId = "BUTTON_OK", needsClick = false, duration = 300})",
     -1, [](TaskTest& t) { return !t.ann.balloons.findMessageDialog("BUTTON_OK"); }},
    {"KeptLines", R"({class = "MessageTask", actor = "ann", textId = "BUTTON_OK", keepOpen = true},
                     {class = "MessageTask", actor = "ann", textId = "BUTTON_NO", keepOpen = true},
                     {class = "RemoveMessageTask", actor = "ann", textId = "BUTTON_NO", wait = false})",
     -1,
     [](TaskTest& t) {
         // The first line survives the second one from the same speaker because of keepOpen; an
         // ordinary balloon would be replaced. The removal then has to pick out its own text and
         // leave the other alone.
         return t.ann.balloons.findMessageDialog("BUTTON_OK") && !t.ann.balloons.findMessageDialog("BUTTON_NO");
     }},
    {"Overheads",
     R"({class = "OverheadTask", actor = "ann", image = "exclamationmark", section = "game", balloon = true},
                     {class = "OverheadTask", actor = "box", image = "coin:game", removeAtEnd = true, duration = 400})",
     400, [](TaskTest& t) { return t.ann.overhead() && !t.box().overhead(); }},
    {"RemoveOverhead", R"({class = "OverheadTask", actor = "ann", image = "coin:game"},
                          {class = "RemoveOverheadTask", actor = "ann"})",
     0, [](TaskTest& t) { return !t.ann.overhead(); }},
    {"Particles", R"({class = "ParticleTask", effect = "gass", name = "kept", loop = true, parent = "topLayer"},
                     {class = "ParticleTask", effect = "gass", name = "faded", loop = true, parent = "box"},
                     {class = "RemoveParticleTask", name = "faded", stopEmitting = false, fade = true, duration = 200},
                     {class = "ParticleTask", effect = "gass", name = "timed", loop = true, wait = true, duration = 300,
                      removeWhenFinished = true})",
     500, [](TaskTest& t) { return find(t, "kept") && !find(t, "faded") && !find(t, "timed"); }},
    {"Directions",
     R"({class = "DirectionTask", actor = "ann", direction = "up"}, {class = "DirectionTask", actor = "box"})", 0,
     [](TaskTest& t) { return t.ann.direction == Direction::Up && t.box().direction == Direction::Down; }},
    {"Area", R"({class = "GoToAreaTask", area = "closeUp", duration = 500})", 500,
     [](TaskTest& t) { return t.level.camera.view() == t.level.camera.area("closeUp"); }},
    {"Exit", R"({class = "ExitTask", actor = "ann", exitIdx = 1})", -1,
     [](TaskTest& t) { return !t.level.getCharacter("ann"); }},
    {"HintArrows", R"({class = "HintArrowTask", actor = "ann", arrowId = "a"},
                      {class = "HintArrowTask", sprite = "box", arrowId = "b", duration = 100},
                      {class = "RemoveHintArrowTask", arrowId = "a"})",
     100, [](TaskTest& t) { return !t.game.hints.arrowTarget("a") && t.game.hints.arrowTarget("b") == &t.box(); }},
};

// GoogleTest finds this by its name and argument type, and PrintToStringParamName builds the test
// names from it. Without it the struct would be printed as raw bytes, which cannot serve as a
// name.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.name;
}

// Being a TaskTest as well, the fixture can pass itself to a case's check.
class TaskLibraryTest : public TaskTest, public testing::WithParamInterface<Case> {};

TEST_P(TaskLibraryTest, Watched) {
    play(GetParam().steps);
    const double ms = playToEnd();
    // One more frame, so that what the last step removed has time to go before the check looks for
    // it.
    run(frameMs);
    EXPECT_FALSE(isPlaying());
    // A negative time only asks that some time passed. Otherwise the match is exact, and 0 means
    // that the steps finish without waiting.
    EXPECT_TRUE(GetParam().watchedMs < 0 ? ms > 0 : ms == GetParam().watchedMs) << ms;
    EXPECT_TRUE(GetParam().isDone(*this));
}

TEST_P(TaskLibraryTest, Skipped) {
    // Must come before the steps are played: no frame is run afterwards, so everything, waits and
    // fades included, has to be settled inside play.
    tasks.startSkipping();
    play(GetParam().steps);
    EXPECT_FALSE(isPlaying());
    EXPECT_TRUE(GetParam().isDone(*this));
}

// The tests get names such as Each/TaskLibraryTest.Watched/Copy. A new entry in the table is
// picked up by both tests without further changes.
INSTANTIATE_TEST_SUITE_P(Each, TaskLibraryTest, testing::ValuesIn(cases), testing::PrintToStringParamName());

TEST_F(TaskTest, FaultyStepsAreReportedAndTheStoryGoesOn) {
    // One message for each of the nine steps below, in the same order. They are announced before
    // play because the steps report while it runs.
    for (const char* part :
         {"Must provide a target to put values table on: 'x=1'", "Need to add sound", "Movie file path not set!",
          "Unknown text id: 'NO_SUCH'", "This creditstask has no IDs!", "Chair not found: 'sofa'",
          "ann : is not a stationary character", "A RemoveMessageTask needs a text ID", "HaltTask cannot read"}) {
        expectFault(part);
    }
    play(R"({class = "SetTask", values = "x=1"}, {class = "PlaySoundTask"}, {class = "PlayMovieTask"},
            {class = "CreditsTask", header1 = "NO_SUCH"}, {class = "CreditsTask"},
            {class = "SitTask", actor = "ann", chair = "sofa"}, {class = "WalkToStationaryPositionTask", actor = "ann"},
            {class = "RemoveMessageTask", actor = "ann"}, {class = "HaltTask"})");
    // No frame has been run, so each faulty step must have given way to the next at once instead
    // of holding up the story.
    EXPECT_FALSE(isPlaying());
}

TEST_F(TaskTest, ATriggerCarriesItsStepAsMetaWatchedOrSkipped) {
    struct Listener : LevelEvent {
        void onInitialized() override {}
        void onShiftStart() override {}
        void onShiftFinishStart() override {}
        // The step's own fields arrive in the meta table next to a root object. Each call adds the
        // trigger, the item and a mark for the root, so trigger "a" with item 1 gives "a1!", and a
        // missing root would show as "a1?".
        bool handleTrigger(std::string_view trigger, Table& meta) override {
            heard += std::string(trigger) + meta["item"].toString() + (meta["root"].object() ? "!" : "?");
            return true;
        }
        std::string heard;
    };
    // The level owns the listener once it is added, so the reference stays usable for the checks
    // below.
    Listener& listener = level.add<Listener>();
    level.event = listener;
    play(R"({class = "TriggerTask", trigger = "a", item = 1, duration = 500})");
    // A handled trigger still lasts for its full duration.
    EXPECT_EQ(playToEnd(), 500);
    tasks.startSkipping();
    play(R"({class = "TriggerTask", trigger = "b", item = 2, duration = 500})");
    EXPECT_FALSE(isPlaying());
    // One string collects both plays, so it also shows that neither trigger was sent twice and
    // that the skipped one was not lost.
    EXPECT_EQ(listener.heard, "a1!b2!");
}

TEST_F(TaskTest, AStoryPutsBackTheMoodTheSelectionAndTheFaces) {
    struct Story {
        const char* id;
        // "-" asks for no mood, which reads back as an empty string. Without a value, the start
        // leaves the current mood playing, and the end goes back to the mood the story found.
        std::optional<std::string> startMood, endMood;
        // Ann takes part as "who", so "all" includes her and "nobody" does not. The id "postShift"
        // keeps the faces even with "all".
        const char* resetEmotions;
        // The box must be unselected while the story runs and get this value back afterwards.
        bool isSelectedBefore;
        const char* moodDuring;
        const char* moodAfter;
        const char* emotionAfter;
    };
    // Set once, outside the loop, so each story inherits the mood the one before it left. "plain"
    // falls silent and returns to em_tension, "postShift" starts from that and ends in
    // em_basic_stripped, and "elsewhere" starts from that and ends in silence. Reordering the rows
    // changes the expected moods.
    level.setMusicAndMood("map", "em_tension");
    for (const Story& story : {
             Story{"plain", "-", std::nullopt, "all", false, "", "em_tension", ""},
             Story{"postShift", std::nullopt, "em_basic_stripped", "all", true, "em_tension", "em_basic_stripped",
                   "sad"},
             Story{"elsewhere", std::nullopt, "-", "nobody", true, "em_basic_stripped", "", "sad"},
         }) {
        SCOPED_TRACE(story.id);
        ann.emotion = "sad";
        level.selectedObject = box();
        box().selected = story.isSelectedBefore;
        TasksAnimation& animation =
            tasks.createSequentialAnimation(table("{{duration = 100}}"), story.id, {{"who", ann}});
        animation.id = story.id;
        // These fields are filled in before the first frame is run, since the start mood is
        // checked right after that frame.
        animation.musicMoodStart = story.startMood;
        animation.musicMoodEnd = story.endMood;
        animation.resetEmotionsOnFinish = story.resetEmotions;
        run(frameMs);
        EXPECT_EQ(level.musicMood(), story.moodDuring);
        EXPECT_FALSE(box().selected);
        // Flipped on purpose, so that the final value can only be right if the story puts back
        // what it remembered.
        box().selected = !story.isSelectedBefore;
        playToEnd();
        EXPECT_EQ(level.musicMood(), story.moodAfter);
        EXPECT_EQ(box().selected, story.isSelectedBefore);
        EXPECT_EQ(ann.emotion, story.emotionAfter);
    }
}

using ShiftStoryTest = LevelTest;

TEST_F(ShiftStoryTest, StartsTheShiftWatchedOrSkipped) {
    for (const bool isSkipped : {false, true}) {
        // Opened anew in each pass, so that a shift started by the watched pass cannot satisfy the
        // skipped one.
        openLevel();
        // Skipping has to be on before the animation is created, so that the step is skipped from
        // its start.
        if (isSkipped) tasks().startSkipping();
        tasks().createSequentialAnimation(table(R"({{class = "GoToGameTask"}})"));
        run(frameMs);
        EXPECT_TRUE(level().isPlaying) << isSkipped;
    }
}

TEST_F(TaskTest, ASkipTakesAnOverheadAwayEvenOnItsWayOut) {
    // Counts the nodes in the layer rather than asking ann, because she lets go of her overhead as
    // soon as its removal begins, while the node is still on its way out.
    const auto overheads = [&] {
        return std::ranges::count_if(level.balloonLayer().children(),
                                     [](const GameNode* node) { return dynamic_cast<const Overhead*>(node); });
    };
    // The group plays both steps together: one would keep the overhead for five seconds, the other
    // already takes it away.
    play(R"({class = "TaskGroup", tasks = {
                {class = "OverheadTask", actor = "ann", image = "coin:game", removeAtEnd = true, duration = 5000},
                {class = "RemoveOverheadTask", actor = "ann"}}})");
    // The removal has begun, but the node is still there.
    EXPECT_EQ(overheads(), 1);
    tasks.startSkipping();
    run(frameMs);
    EXPECT_FALSE(isPlaying());
    // The story may end a frame before the node has left the layer, so the count is taken one
    // frame later.
    run(frameMs);
    EXPECT_EQ(overheads(), 0);
}

TEST_F(TaskTest, HaltWaitsWhileItsTextIsTrueEvenInASkip) {
    // The condition is a text that is evaluated again as time goes on, with "actor" standing for
    // the box.
    play(R"({class = "HaltTask", actor = "box", haltCondition = "actor.visible"})");
    tasks.startSkipping();
    run(500);
    EXPECT_TRUE(isPlaying());
    box().visible = false;
    // The change is noticed in the very next frame, so the wait is exactly one frame long.
    EXPECT_EQ(playToEnd(), frameMs);
}

TEST_F(TaskTest, AnEasedMoveFollowsAMovingTarget) {
    level.add(table(R"({name = "ball", x = 0, y = 1400})"));
    tasks.createSequentialAnimation(
        table(R"({{class = "PositionTask", actor = "ball", target = "goal", duration = 200, ease = "in"}})"), "move",
        {{"goal", box()}});
    // Lets the move begin before its target shifts, so a goal that was read only once at the start
    // would give another result.
    run(frameMs);
    box().position.x = 400;
    run(100);
    // Halfway through the 200 ms the ball has covered a quarter of the way to the new x, as a
    // squared ease does: 0.5 * 0.5 * 400 = 100.
    EXPECT_DOUBLE_EQ(level.getObject("ball")->position.x, 100);
}

TEST_F(TaskTest, ACoverFillsTheScreenAndKeepsItsCaptionInPlace) {
    // The window size is set first because the expected positions depend on it.
    resizeWindow(1920, 1080);
    play(R"({class = "FadeScreenTask", blueprint = "meanwhile", spriteName = "page", fadeOut = 500, wait = false},
            {class = "FadeScreenTask", parentIsScene = false, fadeOut = 500})");
    // The first cover does not wait and no frame is run, so both covers exist side by side here.
    const GameNode& page = scene().child("page");
    EXPECT_EQ(page.screenBounds().size(), engine.unitSize());
    EXPECT_EQ(page.children().front()->toGlobal({}), (Vec2{1324, 900}));
    const Rect inRoom = level.floaterLayer().child("COVER_").screenBounds();
    // Inside the room the cover reaches 500 beyond the screen on both sides, which makes it 1000
    // wider than the screen. The tolerance allows for rounding on the way through the room's
    // coordinates.
    EXPECT_NEAR(inRoom.x, -500, 0.01);
    EXPECT_NEAR(inRoom.width, engine.getUnitWidth() + 1000, 0.01);
}

TEST_F(TaskTest, CreditsStackTheirBlocks) {
    play(R"({class = "CreditsTask", header1 = "CREDITS5", header3 = "CREDITS2", fadeDelay = 500})");
    std::vector<double> rows;
    for (const GameNode* row : scene().child("COVER_").children()) rows.push_back(row->position.y);
    // Comparing the whole list also fixes the number of rows and their order. The header2 that was
    // left out must not add a row or a gap.
    EXPECT_EQ(rows, (std::vector<double>{0, 200, 300, 400, 500, 800, 1000}));
}

TEST_F(TaskTest, AMovieEndsAtTheTenthClick) {
    play(R"({class = "PlayMovieTask", movie = "video/vq3.ogv", hideLevel = true, wait = true, skippable = false})");
    // Nine taps are one short: the movie is marked as not skippable and must still be hiding the
    // level after them.
    for (int i = 0; i < 9; ++i) tap({500, 500});
    run(frameMs);
    EXPECT_FALSE(ann.isShown());
    tap({500, 500});
    run(frameMs);
    EXPECT_FALSE(isPlaying());
    EXPECT_TRUE(ann.isShown());
}

TEST_F(TaskTest, TheLevelComesBackAfterAMovieThatIsMissingOrOutlivesItsTask) {
    expectFault("video/none.ogv");
    // The first movie cannot be loaded and reports the fault expected above. The second one plays,
    // but its step does not wait for it.
    for (const std::string movie : {"video/none.ogv", "video/vq3.ogv"}) {
        play(R"({class = "PlayMovieTask", hideLevel = true, movie = ")" + movie + R"("})");
        EXPECT_FALSE(isPlaying());
        // The movie's node is named after its path. Showing the level again therefore cannot be
        // left to the step, which is over by now; it has to come with the end of the movie.
        EXPECT_TRUE(runUntil([&] { return ann.isShown() && !scene().getChild(movie); }));
    }
}

TEST_F(TaskTest, GoToMapStaysBlackAfterAFadeAndChangesTheScene) {
    // Gives the step a map scene to open, with a name that tells it apart from the current scene.
    engine.globals.ensureTable("scenes").set("map", Table{{"name", "the map"}});
    play(R"({class = "FadeScreenTask", fadeIn = 500}, {class = "GoToMapTask"})");
    playToEnd();
    run(50);
    // The fade has ended, but its cover must stay opaque until the scene changes, or the level
    // would flash up in between.
    EXPECT_EQ(scene().child("COVER_").alpha, 1);
    EXPECT_TRUE(runUntil([&] { return scene().name == "the map"; }, 3000));
}

TEST_F(TaskTest, AnExtraIsRemovedOnlyAfterWalkingOut) {
    // A handle, because the character is removed during the test and a reference would dangle.
    const Handle<Character> extra = level.createCharacterForAnimation({{"name", "extra"}, {"base", "default"}});
    extra->position = {800, 900};
    // The two steps differ in their field: the character sent to an exitPosition is removed on
    // arrival, the one sent to a target stays there.
    play(R"({class = "UpgradesWalkToTask", actor = "extra", exitPosition = {x = 1000, y = 900}},
            {class = "UpgradesWalkToTask", actor = "ann", target = {x = 900, y = 800}})");
    run(100);
    // Checked in the middle of the walk, since a removal at the start would also leave the handle
    // empty at the end.
    ASSERT_TRUE(extra);
    EXPECT_GT(extra->position.x, 800);
    playToEnd();
    EXPECT_FALSE(extra);
    EXPECT_EQ(ann.position, (Vec2{900, 800}));
}

TEST_F(TaskTest, TwoWalksInOppositeDirectionsTakeTurns) {
    // Both targets are 600 away, one on each side, so walks that ran together would pull against
    // each other.
    ann.position = {900, 800};
    play(R"({class = "WalkToTask", actor = "ann", target = {x = 300, y = 800}})");
    run(100);
    ann.addTask(table(R"({class = "WalkToTask", target = {x = 1500, y = 800}})"));
    std::set<double> reached;
    EXPECT_TRUE(runUntil([&] {
        // The exact comparison asks ann to arrive at each end and not merely pass near it. The set
        // counts an end once, however many frames she stands there.
        if (ann.position.x == 300 || ann.position.x == 1500) reached.insert(ann.position.x);
        return reached.size() == 2;
    }));
}

TEST_F(TaskTest, AStationaryCharacterWalksToTheWaitPosition) {
    // The class matters: an ordinary character such as ann is refused by the walking step below.
    const Character& helper = level.createCharacter(table(R"({class = "StationaryCharacter", name = "helper",
        base = "default", x = 800, y = 900, waitPosition = {x = 1000, y = 800}})"));
    // Puts the helper at a known distance from its waitPosition, so that the walk takes time. The
    // second step names no target and has to find it on the character.
    play(R"({class = "PositionTask", actor = "helper", position = {x = 800, y = 900}},
            {class = "WalkToStationaryPositionTask", actor = "helper"})");
    EXPECT_GT(playToEnd(), 0);
    EXPECT_EQ(helper.position, (Vec2{1000, 800}));
}

TEST_F(TaskTest, WaitingParticleTasksLastAsLongAsTheirEffect) {
    // No duration is given, so the length of the wait has to come from the effect itself.
    play(R"({class = "ParticleTask", effect = "event_done_blast", name = "blast", wait = true})");
    EXPECT_GT(playToEnd(), 200);
    EXPECT_EQ(level.getChild("blast"), nullptr);

    // A looping effect has no end of its own. The removal gives no duration either, and must wait
    // while the remaining particles die out.
    play(R"({class = "ParticleTask", effect = "gass", name = "gas", loop = true, initialTime = 1000},
            {class = "RemoveParticleTask", name = "gas"})");
    EXPECT_GT(playToEnd(), 200);
    EXPECT_FALSE(isPlaying());
}

TEST_F(TaskTest, AStoryResetsTheEmotionsItNamesWhenItEnds) {
    struct Reset {
        const char* id;
        const char* fields;
        // Whether the hero, who is not among the story's actors, loses the "sad" face.
        bool clearsHero;
        bool clearsAnn;
    };
    // Without the field the hero is reset and ann is not. Naming "all" covers the actors, which
    // leaves the hero out. "none" resets nobody, and "postShift" keeps the faces whatever the
    // field says.
    const Reset resets[] = {
        {"story", "", true, false},
        {"story", R"(resetEmotionsOnFinish = "all")", false, true},
        {"story", R"(resetEmotionsOnFinish = "ann")", false, true},
        {"story", R"(resetEmotionsOnFinish = "none")", false, false},
        {"postShift", R"(resetEmotionsOnFinish = "all")", false, false},
    };
    level.hero = level.createCharacter(table(R"({name = "lead", base = "default", x = 700, y = 800})"));
    for (const auto& [id, fields, clearsHero, clearsAnn] : resets) {
        // Doubled braces are how fmt writes a single one, so the first row becomes {id = "story",
        // actors = {"ann"}, tasks = {{duration = 100}}, }. The text is not a compile-time
        // constant, which is why it goes through fmt::runtime.
        const std::string entry = R"({{id = "{}", actors = {{"ann"}}, tasks = {{{{duration = 100}}}}, {}}})";
        game.globals.set("animationsDesc", table("{" + fmt::format(fmt::runtime(entry), id, fields) + "}"));
        // Both faces are set again for each row, so a reset in one row cannot leak into the next.
        hero().emotion = ann.emotion = "sad";
        ASSERT_TRUE(tasks.createAnimation(id));
        playToEnd();
        EXPECT_EQ(hero().emotion.empty(), clearsHero) << fields;
        EXPECT_EQ(ann.emotion.empty(), clearsAnn) << fields;
    }

    // Once ann is the level's cleaner she is reset by default, although the story neither names
    // her nor sets the field. In the first row above, the default left her face alone.
    level.cleaner = ann;
    ann.emotion = "sad";
    tasks.createSequentialAnimation(table("{{duration = 100}}"));
    playToEnd();
    EXPECT_EQ(ann.emotion, "");
}

TEST_F(TaskTest, AStoryPlaysItsStartMoodAndLeavesItsEndMoodOrTheOneItFound) {
    // The mood expected after the first frame and the one expected after the end, for each
    // combination of fields.
    struct Moods {
        const char* fields;
        const char* start;
        const char* after;
    };
    // Halfway through, each story changes the mood to "em_tension" itself.
    const Moods moods[] = {
        {"", "em_tenderness", "em_tenderness"},
        {R"(musicMoodStart = "-")", "", "em_tenderness"},
        {R"(musicMoodStart = "em_scary", musicMoodEnd = "-")", "em_scary", ""},
        {R"(musicMoodStart = "em_scary", musicMoodEnd = "em_basic_full")", "em_scary", "em_basic_full"},
    };
    for (const auto& [fields, start, after] : moods) {
        // Set again for each row, so this is the mood each story finds when it starts.
        level.setMusicAndMood("ward", "em_tenderness");
        const std::string entry = R"({{id = "story", tasks = {{
            {{class = "Task", duration = 100}},
            {{class = "PlayMusicTask", mood = "em_tension"}},
            {{class = "Task", duration = 100}},
        }}, {}}})";
        game.globals.set("animationsDesc", table("{" + fmt::format(fmt::runtime(entry), fields) + "}"));
        ASSERT_TRUE(tasks.createAnimation("story"));
        run(frameMs);
        EXPECT_EQ(level.musicMood(), start) << fields;
        // This reaches the second of the two 100 ms waits, after the story has changed the mood
        // itself and before it ends.
        run(150);
        EXPECT_EQ(level.musicMood(), "em_tension") << fields;
        playToEnd();
        // Without an end mood the story returns to em_tenderness, the mood from before it began,
        // and not to its own start mood or to em_tension.
        EXPECT_EQ(level.musicMood(), after) << fields;
        // The story touches the mood alone; the piece of music must be the same throughout.
        EXPECT_EQ(level.music(), "ward") << fields;
    }
}

}  // namespace
}  // namespace cw
