/*
 * Checks that the automatic players act only on what a person could see, and no sooner than a
 * person could react to it. The simpler tests lay cover sprites over objects and question the
 * perception functions directly, handing Attention a clock of their own. The others drive a player
 * and a Hand one frame at a time until a goal is reached, and hold the ms played against the
 * reflexes of that kind of player. In many of them the same goal is first tried with a cover in
 * place, where it must fail, and again once the cover is gone.
 */
#include "playtest/players/Perception.h"

#include <gmock/gmock.h>

#include "core/Curves.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "game/characters/PatientBadge.h"
#include "game/events/Event.h"
#include "game/level/StoryMode.h"
#include "game/minigames/games/AdjustDrip.h"
#include "game/minigames/games/CheckStable.h"
#include "game/minigames/games/UltrasoundClots.h"
#include "game/objects/Mouse.h"
#include "game/screens/LevelScene.h"
#include "playtest/Hand.h"
#include "playtest/Options.h"
#include "playtest/players/MinigamePlayer.h"
#include "playtest/players/ShiftPlayer.h"
#include "playtest/players/StoryPlayer.h"
#include "playtest/players/shift/Chores.h"
#include "support/LevelTest.h"
#include "support/MinigameTest.h"
#include "support/ShiftTest.h"

namespace cw::playtest {
namespace {

using PerceptionTest = LevelTest;

/// A plain square in front of everything in the room.
Sprite& coverAt(GameNode& scene, Vec2 centre, double side) {
    Sprite& cover = scene.add<Sprite>();
    cover.drawMode = Sprite::DrawMode::Color;
    cover.anchor = anchors::center;
    cover.setSize({side, side});
    // `centre` is given in the space of screenBounds(), so it has to be converted to the scene's
    // own. With the anchor in the middle, a side of 100 reaches 50 scene units each way from it.
    cover.position = scene.toLocal(centre);
    return cover;
}

TEST_F(PerceptionTest, ATargetIsSeenAndTappedOnlyWhereItIsUncovered) {
    openLevel();
    const Object& jar = object("jar");
    const Rect box = jar.screenBounds();
    ASSERT_TRUE(exposedPoint(jar));

    // Half covered, it is still reached beside the cover; wholly covered, or faded out, not at all.
    Sprite& half = coverAt(levelScene(), {box.x, box.center().y}, box.width);
    // The cover is centred on the left edge and as wide as the box. For a box from x 100 to 300 it
    // spans 0 to 200, so a point that can be tapped has to lie to the right of 200.
    const std::optional<Vec2> beside = exposedPoint(jar);
    ASSERT_TRUE(beside);
    EXPECT_GT(beside->x, box.x + box.width / 2);
    // Still centred on the left edge, the cover now reaches one and a half widths to either side:
    // for the box from 100 to 300 it spans -200 to 400.
    half.setSize({3 * box.width, 3 * box.height});
    EXPECT_FALSE(exposedPoint(jar));
    EXPECT_FALSE(isInSight(jar));
    half.alpha = 0.7;
    EXPECT_TRUE(exposedPoint(jar)) << "what can be seen through does not hide what is behind it";
    half.remove();
    run(20);
    // The same 0.7 that is too thin to hide something is enough for the target itself to be seen,
    // while 0.3 is too faint.
    object("jar").alpha = 0.7;
    EXPECT_TRUE(exposedPoint(jar)) << "but is seen itself";
    object("jar").alpha = 0.3;
    EXPECT_FALSE(exposedPoint(jar));
}

TEST_F(PerceptionTest, OnlyTheOpaquePixelsOfAPictureCount) {
    openLevel();
    const Object& counter = object("counter");
    const Rect box = counter.screenBounds();
    bool isSeenSomewhere = false, isClearSomewhere = false;
    // Steps of 0.04 from 0.02 to 0.98 sample the middles of a 25 by 25 grid, which keeps the
    // points off the very edge of the box.
    for (double down = 0.02; down < 1; down += 0.04) {
        for (double across = 0.02; across < 1; across += 0.04) {
            // Each sample raises one of the two flags: the conditional below picks which variable
            // is assigned.
            const bool isSeen = isSeenAt(counter, {box.x + across * box.width, box.y + down * box.height});
            (isSeen ? isSeenSomewhere : isClearSomewhere) = true;
        }
    }
    EXPECT_TRUE(isSeenSomewhere);
    EXPECT_TRUE(isClearSomewhere) << "the corners of its box are blank";
}

TEST_F(PerceptionTest, AttentionTakesTheReactionTimeAndForgetsWhatGoesOutOfSight) {
    openLevel();
    const Object& jar = object("jar");
    Attention attention({.reactionMs = 300, .glanceMs = 100});
    // The last argument is the clock, so no time passes but what is given here. First seen at
    // 1000, the jar is noticed from 1000 + 300 = 1300 on, and 1290 is still too soon.
    EXPECT_FALSE(attention.notices(jar, true, 1000));
    EXPECT_FALSE(attention.notices(jar, true, 1290));
    EXPECT_TRUE(attention.notices(jar, true, 1300));
    // A flicker out of sight is not forgetting; a glance away is.
    EXPECT_FALSE(attention.notices(jar, false, 1350));
    // Last seen at 1300, it was away for 70 ms, less than the glance of 100, so it is still
    // noticed at once.
    EXPECT_TRUE(attention.notices(jar, true, 1370));
    EXPECT_FALSE(attention.notices(jar, false, 1400));
    EXPECT_FALSE(attention.notices(jar, false, 1480));
    // Now 130 ms have gone by since it was last seen at 1370, more than a glance, so the reaction
    // time starts over.
    EXPECT_FALSE(attention.notices(jar, true, 1500)) << "seen afresh";
    attention.forgetUnseen(2000);
    EXPECT_FALSE(attention.notices(jar, true, 2100));
    // Sight began again at 2100, so 2100 + 300 makes 2400 the first moment it is noticed.
    EXPECT_TRUE(attention.noticesExposed(jar, 2400));
    // What changes its look is new again.
    EXPECT_TRUE(attention.noticesLook(jar, 0, true, 2500));
    // The look goes from 0 to 1 at 2600, which starts another 300 ms: 2890 falls short and 2900 is
    // enough.
    EXPECT_FALSE(attention.noticesLook(jar, 1, true, 2600));
    EXPECT_TRUE(attention.remembers(jar)) << "what is not yet noticed as it looks now is still remembered";
    EXPECT_FALSE(attention.noticesLook(jar, 1, true, 2890));
    EXPECT_TRUE(attention.noticesLook(jar, 1, true, 2900));
    // Last seen at 2900, the jar has been away for exactly the 100 ms of a glance, and that
    // already counts as forgotten.
    attention.forgetUnseen(3000);
    EXPECT_FALSE(attention.remembers(jar));
    EXPECT_FALSE(attention.noticesLook(jar, 1, true, 3100));
    EXPECT_FALSE(attention.remembers(jar)) << "until it has been noticed";
}

// Measures how long a player takes to reach a goal, in ms of frames played. The kind of player
// passed to playUntil() has to match the pace of `hand`, which starts as the expert's.
struct SearchTest : LevelTest {
    /// Opens the ward of day 3, where the guinea pig hides, with one patient who never comes in.
    void openQuietWardWithItsGuineaPig() {
        // The delay of 9e9 lies far beyond the time played here, so no patient turns up to draw
        // the player away from the guinea pig.
        game.levelScripts["pig"] = layer(
            "levelDesc.patientChances = {room1_normal_male = 1} levelDesc.treatments = {} "
            "levelDesc.triggers = {{delay = 9e9, todo = {'#pill1'}}}");
        game.scenes().showScene<LevelScene>({{"level", Table{{"name", "pig"}, {"room", "ward"}, {"day", 3}}}});
        level().shiftStart();
        run(500);
    }

    /// Plays with the expert until `isDone` holds, and gives the ms that took; none if it did not come within
    /// `limitMs`.
    std::optional<double> playUntil(AutoPlayer& player, const Handler<bool()>& isDone, double limitMs) {
        double playedMs = 0;
        const bool isReached = runUntil(
            [&] {
                // A new action is chosen only while the hand is idle. On the other frames the
                // player is still given the game to watch, so it does not go blind while the hand
                // moves.
                hand.isIdle() ? player.act(game, hand) : player.watch(game, hand);
                hand.update(frameMs);
                // Counted before `isDone` is asked, so the result includes the frame in which the
                // goal was reached.
                playedMs += frameMs;
                return isDone();
            },
            limitMs);
        return isReached ? std::optional(playedMs) : std::nullopt;
    }

    const Reflexes expert = Reflexes::of(PlayerKind::Expert);
    // Lasts for the whole test, so a second playUntil() goes on with the hand as the first one
    // left it.
    Hand hand{game, Pace::of(PlayerKind::Expert)};
};

TEST_F(SearchTest, AHiddenThingOfTheShiftIsFoundOnlyWhereItShowsAndAfterASearch) {
    openLevel(R"(
        levelDesc.closeDelay = 9999999
        levelDesc.objects[5] = {name = "page", class = "HiddenObject", image = "page", x = 1400, y = 1300}
        levelDesc.eventDesc = {class = "HiddenObjectEvent", autoStart = true, scoreOneDone = 1, scoreAllDone = 10})")
        .shiftStart();
    run(100);
    const auto& event = dynamic_cast<const Event&>(*level().event);
    const Object& page = object("page");
    // Makes sure the page can be reached to begin with, so that failing to find it below is down
    // to the cover.
    ASSERT_TRUE(exposedPoint(page));
    // Three widths across, the cover reaches a whole page width past the page on either side.
    Sprite& cover = coverAt(levelScene(), page.screenBounds().center(), 3 * page.screenBounds().width);
    ShiftPlayer player(PlayerKind::Expert, 1);
    EXPECT_FALSE(playUntil(
        player, [&] { return event.isWon(); }, 4000))
        << "a click would find it through the cover";

    cover.remove();
    const std::optional<double> foundMs = playUntil(
        player, [&] { return event.isWon(); }, 5000);
    ASSERT_TRUE(foundMs);
    // The ms are counted from the removal of the cover, so time spent playing while the page was
    // hidden must not shorten the search.
    EXPECT_GE(*foundMs, expert.reactionMs + expert.searchMs);
}

TEST_F(SearchTest, WhatTheStoryAsksToBeFoundIsTappedOnlyWhereItShowsAndAfterASearch) {
    openLevel();
    levelScene().storyMode().start(false, false);
    run(100);
    Object& jar = object("jar");
    jar.clickable = jar.clickableDuringStory = true;
    int clicks = 0;
    // The goal is a click that arrives at the jar, not merely a press of the hand somewhere.
    jar.handlers.onClick = [&] { ++clicks; };
    Sprite& cover = coverAt(levelScene(), jar.screenBounds().center(), 3 * jar.screenBounds().width);
    StoryPlayer player({});
    EXPECT_FALSE(playUntil(
        player, [&] { return clicks > 0; }, 3000));

    cover.remove();
    // The same player goes on from the covered try, and must still take the full reaction and
    // search time from here.
    const std::optional<double> foundMs = playUntil(
        player, [&] { return clicks > 0; }, 5000);
    ASSERT_TRUE(foundMs);
    EXPECT_GE(*foundMs, expert.reactionMs + expert.searchMs);
}

TEST_F(SearchTest, TheGuineaPigIsCaughtOnlyAfterASearchForIt) {
    openQuietWardWithItsGuineaPig();
    int caught = 0;
    level().hooks.ZQ_mouseScore = [&](BaseLevel&, int) { ++caught; };
    auto& pig = object<Mouse>("mouse");
    if (!pig.visible) pig.doShow();
    // Being visible is not yet showing, so its bounds are measured only after this wait.
    ASSERT_TRUE(runUntil([&] { return pig.isShowing(); }, 2000));
    // With only a strip of it showing, it does not catch the eye, though a tap there would reach it.
    const Rect box = pig.screenBounds();
    // The cover is shifted right by a fifth of the width. For a box 100 wide and no taller, it
    // spans 20 to 120 and leaves the left 20 showing.
    Sprite& cover = coverAt(levelScene(), box.center() + Vec2{box.width * 0.2, 0}, std::max(box.width, box.height));
    // A point that can be tapped does exist, so a player that went by that alone would catch it
    // here.
    ASSERT_TRUE(exposedPoint(pig));
    ShiftPlayer player(PlayerKind::Expert, 1);
    EXPECT_FALSE(playUntil(
        player, [&] { return caught > 0; }, 1500));
    cover.remove();
    const std::optional<double> caughtMs = playUntil(
        player, [&] { return caught > 0; }, 3000);
    ASSERT_TRUE(caughtMs) << "it shows long enough to be found";
    EXPECT_GE(*caughtMs, expert.reactionMs + expert.searchMs);
}

TEST_F(SearchTest, TheCasualPlayerGoesForTheGuineaPigNowAndThenAndOnlyOnceItHasSeenAndFoundIt) {
    openQuietWardWithItsGuineaPig();
    int caught = 0;
    level().hooks.ZQ_mouseScore = [&](BaseLevel&, int) { ++caught; };
    auto& pig = object<Mouse>("mouse");
    const Reflexes casual = Reflexes::of(PlayerKind::Casual);
    // The hand of the fixture has the expert's pace until it is replaced, and the times below are
    // meant for a casual player.
    hand.pace = Pace::of(PlayerKind::Casual);
    ShiftPlayer player(PlayerKind::Casual, 1);
    int tries = 0;
    for (int showing = 0; showing < 8; ++showing) {
        ASSERT_TRUE(runUntil([&] { return !pig.visible; }, 3000));
        // The goal never holds, so this simply plays on for 3000 ms between two showings, and the
        // result is not needed.
        playUntil(
            player, [] { return false; }, 3000);
        pig.doShow();
        const int before = caught;
        // The player is not run while the guinea pig comes up, so its time to see it starts with
        // the playUntil() below.
        ASSERT_TRUE(runUntil([&] { return pig.isShowing(); }, 1000));
        const std::optional<double> caughtMs = playUntil(
            player, [&] { return caught > before || !pig.visible; }, 8000);
        // Set when the guinea pig was caught and also when it went away by itself; only reaching
        // the limit leaves it empty. The count tells the two apart on the next line.
        ASSERT_TRUE(caughtMs);
        if (caught == before) continue;
        ++tries;
        EXPECT_GE(*caughtMs, casual.reactionMs + casual.searchMs);
    }
    // Only showings that ended in a catch were counted, so 2 to 6 out of the 8 will pass.
    EXPECT_GT(tries, 1) << "it stays up long enough for a slower player too";
    EXPECT_LT(tries, 7) << "a relaxed player does not go for it every time";
}

using SeenPatientTest = ShiftTest;

TEST_F(SeenPatientTest, WhoCanWaitLeastIsJudgedByTheHeartsAndTheirTrembleAlone) {
    startShift(R"(levelDesc.objects[9] = {name = "bench", class = "Station", queue = "enter_queue",
                                          clickable = true, image = "chair_sun", x = 550, y = 1350})");
    Patient& calm = admit("todo = {'talk'}");
    Patient& nearlyGone = admit("todo = {'talk'}");
    const auto firstToSend = [&] { return listTransfers(level()).front().patient; };
    // Sets the hearts outright instead of waiting for them to wear, so that two patients can be
    // compared in an exact state.
    const auto wear = [&](Patient& patient, int count, double share) {
        patient.hearts.count = count;
        patient.hearts.wear = share;
        patient.heartsHeld = false;  // by the lesson on sending that stands over the room
    };

    // Until it trembles, a heart that has nearly gone looks like a whole one.
    wear(calm, 2, 0.1);
    wear(nearlyGone, 2, 0.6);
    ASSERT_FALSE(nearlyGone.hearts.trembles());
    // With two hearts each and no tremble, wear of 0.1 and of 0.6 gives the same seen time. The
    // patient's own timeUntilHeartLost() does tell them apart, so the player must not go by it.
    EXPECT_EQ(seenTimeUntilHeartLost(calm), seenTimeUntilHeartLost(nearlyGone));
    EXPECT_LT(nearlyGone.timeUntilHeartLost(), calm.timeUntilHeartLost());
    wear(calm, 1, 0.1);
    EXPECT_EQ(firstToSend(), &calm) << "fewer hearts come first among those who look alike";
    // At 0.6 the heart did not tremble yet, but at 0.7 it does, and that puts a patient with two
    // hearts ahead of one with a single heart.
    wear(nearlyGone, 2, 0.7);
    EXPECT_EQ(firstToSend(), &nearlyGone) << "a tremble comes before all";
    EXPECT_LT(seenTimeUntilHeartLost(nearlyGone), seenTimeUntilHeartLost(calm));
}

TEST_F(SeenPatientTest, OnlyTheNeedInTheBalloonIsSeenNotThoseBehindItsCount) {
    startShift();
    // Both patients have the same two needs, in opposite order, so what is read can differ only by
    // which need comes first.
    Patient& later = admit("todo = {'talk', 'pills'}");
    Patient& now = admit("todo = {'pills', 'talk'}");
    send(later, "bed");
    run(500);
    Attention attention({.reactionMs = 300, .glanceMs = 100});
    // Two looks 300 ms apart are just enough for the reaction time. The game does not run in
    // between; only the clock given to the attention moves.
    for (const double ms : {0, 300}) {
        for (const Patient* each : {&later, &now}) {
            attention.noticesLook(*each, lookOf(*each), isBalloonInSight(*each), ms);
        }
    }
    // The lambda has the name of the function it calls, so the call must be qualified or it would
    // refer to the lambda itself.
    const auto seenProducts = [&](const Patient& patient) { return playtest::seenProducts(patient, attention); };
    // Finds the icons really drawn for a patient, by the owner of the badge, so that what the
    // player reads can be held against the screen. Without a badge the list is empty.
    const auto iconsOf = [&](const Patient& patient) {
        for (const GameNode* node : level().balloonLayer().children()) {
            const auto* badge = dynamic_cast<const PatientBadge*>(node);
            if (badge && badge->owner() == &patient) return badge->icons();
        }
        return std::vector<std::string>{};
    };
    EXPECT_THAT(seenProducts(later), testing::IsEmpty()) << "the pills are behind the \"+1\"";
    EXPECT_THAT(iconsOf(later), testing::Not(testing::Contains(testing::HasSubstr("pill"))));
    EXPECT_EQ(seenProducts(now), now.missingProducts());
    EXPECT_THAT(iconsOf(now), testing::Contains(testing::HasSubstr("pill1")));
}

TEST_F(SeenPatientTest, ANeedOrAHeartIsKnownOnlyOnceItsBalloonOrRowIsInSight) {
    startShift();
    Patient& patient = admit("todo = {'pills'}");
    run(500);
    ASSERT_TRUE(isBalloonInSight(patient));
    const Rect balloon = *patient.badge()->balloonBounds();
    const Rect hearts = *patient.badge()->heartsBounds();
    // Centred on the left edge, the cover hides the left 0.65 of the width: of a balloon 100 wide,
    // the right 35 still show.
    Sprite& cover = coverAt(levelScene(), {balloon.x, balloon.center().y}, 1.3 * balloon.width);
    EXPECT_FALSE(isBalloonInSight(patient)) << "with only the right of its picture showing, the need is not made out";
    const double side = 1.5 * std::max(balloon.width, balloon.height);
    cover.setSize({side, side});
    cover.position = levelScene().toLocal(balloon.center());
    Sprite& heartsCover = coverAt(levelScene(), hearts.center(), 1.5 * hearts.width);
    EXPECT_FALSE(isBalloonInSight(patient));
    // Infinity stands for no loss in sight, so such a patient compares as less urgent than any
    // whose hearts are seen to go.
    EXPECT_EQ(seenTimeUntilHeartLost(patient), INFINITY) << "the hearts that go are not seen";
    EXPECT_FALSE(seenHeartCount(patient)) << "nor how many there are";
    heartsCover.remove();
    run(20);
    // The cover over the balloon is still there and hides part of the row. What shows is enough to
    // judge the time by, but not to count the hearts.
    EXPECT_LT(seenTimeUntilHeartLost(patient), INFINITY);
    EXPECT_FALSE(seenHeartCount(patient)) << "the hearts are counted only where most of the row shows";

    Attention attention({.reactionMs = 300, .glanceMs = 100});
    // Gives the attention one look at the time `ms` and then reads the needs from it. The times
    // have to rise from call to call, and are separate from the time the game runs.
    const auto readAt = [&](double ms) {
        attention.noticesLook(patient, lookOf(patient), isBalloonInSight(patient), ms);
        return seenProducts(patient, attention);
    };
    EXPECT_THAT(readAt(0), testing::IsEmpty());
    EXPECT_THAT(readAt(1000), testing::IsEmpty()) << "a covered balloon is not read, though the patient is in sight";
    cover.remove();
    run(20);
    EXPECT_EQ(seenHeartCount(patient), patient.hearts.count);
    // Only now does the balloon's 300 ms begin: 1390 is 290 ms after 1100, and 1400 is the first
    // time it can be read. The earlier looks at the covered balloon do not count towards it.
    EXPECT_THAT(readAt(1100), testing::IsEmpty());
    EXPECT_THAT(readAt(1390), testing::IsEmpty());
    EXPECT_EQ(readAt(1400), patient.missingProducts());
}

TEST_F(SeenPatientTest, APatientIsSeenToOnlyOnceWhatTheirBalloonAsksHasBeenSeen) {
    startShift();
    Patient& patient = admit("todo = {'pills'}");
    run(500);
    const Rect balloon = *patient.badge()->balloonBounds();
    Sprite& cover = coverAt(levelScene(), balloon.center(), std::max(balloon.width, balloon.height));
    ASSERT_FALSE(isBalloonInSight(patient));
    // The product and the patient are both shown to be within reach, which leaves the hidden
    // balloon as the one thing that can hold the player back.
    const Object* source = nextSourceOf(level(), patient.missingProducts().front(), {});
    ASSERT_TRUE(source && exposedPoint(*source) && exposedPoint(patient)) << "all else is in sight";
    ShiftPlayer player(PlayerKind::Expert, 1);
    Hand hand(game, Pace::of(PlayerKind::Expert));
    double playedMs = 0;
    const auto play = [&](double limitMs) {
        // Starts from zero on each call, so the time checked at the end runs from the removal of
        // the cover.
        playedMs = 0;
        return runUntil(
            [&] {
                hand.isIdle() ? player.act(game, hand) : player.watch(game, hand);
                hand.update(frameMs);
                playedMs += frameMs;
                // Any of these is a first sign of seeing to the patient: picking them, sending
                // them off, or giving the hero something to do.
                return patient.selected || patient.isWalking() || tasks().hasTasks(hero());
            },
            limitMs);
    };
    EXPECT_FALSE(play(2000)) << "the patient is in sight, but not what they ask for";
    cover.remove();
    ASSERT_TRUE(play(3000));
    EXPECT_GE(playedMs, Reflexes::of(PlayerKind::Expert).reactionMs);
}

// Records the way of the lens as well as the outcome, so that a test can judge how the clot was
// searched for and not just that it was found.
struct LensTest : MinigameTest {
    struct Sweep {
        bool isFound = false;
        // Grows on every frame played, so it is the time of the find only if `isFound` holds;
        // otherwise it is the time spent in vain.
        double foundMs = 0;
        /// Where the lens was every 100 ms.
        std::vector<Vec2> path;
    };

    /// Plays one clot at `clot` with the expert until it is gone.
    Sweep sweepFor(Vec2 clot) {
        auto& scan = open<UltrasoundClots>(
            {.className = "UltrasoundClots", .variation = 2, .timed = false},
            table("{numClots = 1, positions = {{" + std::to_string(clot.x) + ", " + std::to_string(clot.y) + "}}}"));
        // Hand and player are new for each sweep, so a second one for the same clot cannot profit
        // from the first.
        Hand hand(game, Pace::of(PlayerKind::Expert));
        MinigamePlayer player(PlayerKind::Expert, 1);
        Sweep sweep;
        double sinceLookMs = 0;
        sweep.isFound = runUntil(
            [&] {
                hand.isIdle() ? player.act(game, hand) : player.watch(game, hand);
                hand.update(frameMs);
                sweep.foundMs += frameMs;
                // What goes beyond 100 ms is dropped, so the gap is 100 rounded up to whole
                // frames: with frames of 16 ms it would be 112.
                if ((sinceLookMs += frameMs) >= 100) {
                    sinceLookMs = 0;
                    sweep.path.push_back(scan.lens().centre());
                }
                return container->score > 0;
            },
            60'000);
        // Takes the game down so that the same test can open another. The positions in the path
        // are copies and outlive it.
        container->remove();
        run(100);
        return sweep;
    }
};

TEST_F(LensTest, AClotThatIsNotDrawnIsFoundBySweepingAndListeningAndNotStraightAway) {
    const Vec2 clot{1300, 850};
    const Sweep heard = sweepFor(clot);
    ASSERT_TRUE(heard.isFound);
    ASSERT_GT(heard.path.size(), 2u);
    double travelled = 0;
    for (std::size_t i = 1; i < heard.path.size(); ++i) travelled += math::distance(heard.path[i - 1], heard.path[i]);
    // If the first position were 500 units from the clot, the lens would have to cover more than
    // 1000 on its way.
    EXPECT_GT(travelled, 2 * math::distance(heard.path.front(), clot)) << "the lens does not go straight to it";
    EXPECT_GT(heard.foundMs, 2000);

    // Where the pings are quick the lens goes slowly; far from the clot it sweeps.
    double nearUnits = 0, farUnits = 0;
    int nearSteps = 0, farSteps = 0;
    for (std::size_t i = 1; i < heard.path.size(); ++i) {
        const double step = math::distance(heard.path[i - 1], heard.path[i]);
        // A step counts as near or far by where it ends, not by where it began.
        const bool isNear = math::distance(heard.path[i], clot) < 450;
        (isNear ? nearUnits : farUnits) += step;
        ++(isNear ? nearSteps : farSteps);
    }
    // Both counts are divisors below, and the comparison needs steps of either sort.
    ASSERT_GT(nearSteps, 0);
    ASSERT_GT(farSteps, 0);
    // The positions are evenly spaced in time, so units per step stand for speed. If the lens
    // covers 150 a step far away, it has to stay below 100 near the clot.
    EXPECT_LT(nearUnits / nearSteps, farUnits / farSteps / 1.5);

    // With the sound off it is found by sweeping slowly, which takes longer.
    game.sound().setSoundVolume(0);
    const Sweep silent = sweepFor(clot);
    ASSERT_TRUE(silent.isFound);
    EXPECT_GT(silent.foundMs, heard.foundMs);
}

// Drives single minigames to their first press, to see whether a player answers before it could
// have seen what is asked.
struct SolverTest : MinigameTest {
    /// Plays the game with a player until the first press, and gives the ms from the start of play to it.
    double msToFirstPress(const std::string& className, PlayerKind kind) {
        open({.className = className, .variation = 2, .timed = false});
        Hand hand(game, Pace::of(kind));
        MinigamePlayer player(kind, 1);
        double playedMs = 0;
        const bool isPressed = runUntil(
            [&] {
                if (hand.isIdle()) player.act(game, hand);
                hand.update(frameMs);
                playedMs += frameMs;
                return hand.isDown();
            },
            20'000);
        container->remove();
        run(100);
        // Infinity for a game that is never pressed passes the lower limits but fails the upper
        // ones, so a player that does nothing is not taken for a slow one.
        return isPressed ? playedMs : INFINITY;
    }
};

TEST_F(SolverTest, NoGameIsAnsweredBeforeAPersonCouldHaveSeenWhatItAsks) {
    // The least a person takes: the reaction time, and for a search the time to find the thing as well.
    const struct {
        std::string className;
        double expertMs;
        double casualMs;
    } cases[] = {
        {"CheckStable", 300, 700}, {"SearchMeds", 600, 1300}, {"CheckScan", 900, 1900},
        {"MatchXRay", 900, 1900},  {"HookUp", 400, 900},      {"WhackPunch", 300, 700},
    };
    for (const auto& each : cases) {
        // Each kind plays a newly opened game. For SearchMeds the expert may press from 600 ms on
        // and the casual player from 1300, later than the expert but before 6000.
        const double expertMs = msToFirstPress(each.className, PlayerKind::Expert);
        const double casualMs = msToFirstPress(each.className, PlayerKind::Casual);
        EXPECT_GE(expertMs, each.expertMs) << each.className;
        EXPECT_GE(casualMs, each.casualMs) << each.className;
        EXPECT_LT(expertMs, casualMs) << each.className;
        EXPECT_LT(casualMs, 6000) << each.className << " is played at all";
    }
}

TEST_F(SolverTest, WhatAGameShowsIsAnsweredOnlyOnceItIsUncovered) {
    const auto pressesWithin = [&](double limitMs) {
        // A new hand and player for every call, so nothing noticed in the covered try carries over
        // to the uncovered one.
        Hand hand(game, Pace::of(PlayerKind::Expert));
        MinigamePlayer player(PlayerKind::Expert, 1);
        return runUntil(
            [&] {
                hand.isIdle() ? player.act(game, hand) : player.watch(game, hand);
                hand.update(frameMs);
                return hand.isDown();
            },
            limitMs);
    };
    const auto coverOver = [&](Rect box) -> Sprite& {
        // coverAt() makes only squares, so a token side of 1 is given and the real size set after
        // it. The centre stays where it is.
        Sprite& cover = coverAt(*container, box.center(), 1);
        cover.setSize(box.size());
        return cover;
    };

    // The lit trace of the monitor is seen by its light.
    const auto& monitor = open<CheckStable>({.className = "CheckStable", .variation = 2, .timed = false});
    Rect traces = monitor.lightOf(0)->screenBounds();
    // The first light is the starting box, and each further one widens it to the smallest box
    // around them all.
    for (std::size_t trace = 1; trace < monitor.traceCount(); ++trace) {
        const Rect box = monitor.lightOf(trace)->screenBounds();
        traces = Rect::fromEdges(std::min(traces.x, box.x), std::min(traces.y, box.y),
                                 std::max(traces.right(), box.right()), std::max(traces.bottom(), box.bottom()));
    }
    Sprite& overTraces = coverOver(traces.grown(20));
    EXPECT_FALSE(pressesWithin(3000)) << "no trace is seen lit";
    overTraces.remove();
    EXPECT_TRUE(pressesWithin(3000));
    container->remove();
    run(100);

    // The way to turn the drip's wheel is read off its arrow, which bobs up and down.
    const auto& drip = open<AdjustDrip>({.className = "AdjustDrip", .variation = 1, .timed = false},
                                        table("{dripStart = 600, dripTarget = 900}"));
    // With the rate already right there would be no turn to make, and a missing press would prove
    // nothing about the arrow.
    ASSERT_NE(drip.rate(), AdjustDrip::Rate::Right);
    // The margin of 70 is there for the bobbing, which would otherwise carry the arrow out from
    // under its cover.
    Sprite& overArrow = coverOver(drip.wayArrow().screenBounds().grown(70));
    // The wheel itself stays in sight, so only the hidden arrow can keep the player from pressing.
    ASSERT_TRUE(isInSight(drip.wheel()));
    EXPECT_FALSE(pressesWithin(3000)) << "the way is not seen";
    overArrow.remove();
    EXPECT_TRUE(pressesWithin(3000));
}

TEST_F(SolverTest, APressTravelsFromWhereThePointerIs) {
    open({.className = "ClickGame", .timed = false});
    Hand hand(game, {.tapIntervalMs = 250, .unitsPerSecond = 2500, .aimUnitsPerSecond = 4000});
    // Counts the ms until the press and then lets the hand finish, so that the next tap starts
    // from an idle hand at this place. The limit of 5000 ends the count if no press comes.
    const auto msUntilDown = [&](Vec2 at) {
        hand.tap(at);
        double ms = 0;
        for (; !hand.isDown() && ms < 5000; ms += frameMs) hand.update(frameMs);
        while (!hand.isIdle()) hand.update(frameMs);
        return ms;
    };
    // Only brings the pointer to a known place; how long it takes does not matter.
    msUntilDown({200, 500});
    // 1200 units at 4000 a second, of which the rest after the last tap (its 250 ms less the 50 that it was held)
    // covers 200.
    EXPECT_NEAR(msUntilDown({1400, 500}), 100, 2 * frameMs);
    EXPECT_LE(msUntilDown({1400, 500}), frameMs) << "a tap on the same place again needs no aiming";
    hand.wait(500);
    // The pause is still ahead of the hand when the tap is added, so it is part of the count: 500
    // ms of waiting and then 1200 units at 4000 a second, 300 ms, make 800.
    EXPECT_NEAR(msUntilDown({200, 500}), 300 + 500, 2 * frameMs) << "after a pause the whole way takes its time";
}

}  // namespace
}  // namespace cw::playtest
