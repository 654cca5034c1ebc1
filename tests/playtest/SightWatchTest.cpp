/*
 * Stages bad sights in a running shift and checks which faults the watch, or in one test the
 * player, writes to the game's log. A test starts a shift, builds the watch on its level and calls
 * watchFor, which runs frames, lets a callback force things into place and has the watch look. A
 * short hold that must stay silent is often followed by a longer one that must be told. The log is
 * not emptied between steps, so later checks see earlier faults too. Tests that provoke faults end
 * by passing parts of their text to expectFault.
 */
#include "playtest/SightWatch.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/scenes/Dialog.h"
#include "game/characters/PatientBadge.h"
#include "game/characters/rig/Figure.h"
#include "game/level/Floater.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/ProgressBar.h"
#include "game/screens/LevelScene.h"
#include "game/screens/ShiftHud.h"
#include "game/shift/Teacher.h"
#include "playtest/Hand.h"
#include "playtest/Options.h"
#include "playtest/players/ShiftPlayer.h"
#include "support/ShiftTest.h"

namespace cw::playtest {
namespace {

class SightWatchTest : public ShiftTest {
protected:
    /// Runs with the watch looking, and `meddle` called before each look.
    void watchFor(
        double ms, const Handler<void()>& meddle = [] {}) {
        // The order matters: the frame runs first, so whatever the game moves in it is overruled
        // by `meddle` before the watch looks. A callback therefore has to force its placement anew
        // in each frame. The time is rounded up to whole frames.
        for (double spent = 0; spent < ms; spent += frameMs) {
            run(frameMs);
            meddle();
            watch->look(frameMs);
        }
    }
    std::vector<std::string> faults() const { return game.log.faults(); }
    // Finds the badge through its owner among the children of the balloon layer, which holds other
    // nodes too. It throws rather than returning null, so callers can use the reference without a
    // check.
    PatientBadge& badgeOf(const Patient& patient) {
        for (GameNode* node : level().balloonLayer().children()) {
            if (auto* each = dynamic_cast<PatientBadge*>(node); each && each->owner() == &patient) return *each;
        }
        throw std::logic_error("no badge");
    }

    // Empty until a test has called startShift, since it is built on the level. watchFor
    // dereferences it unchecked, so emplace has to come before the first watchFor.
    std::optional<SightWatch> watch;
};

TEST_F(SightWatchTest, TellsOfAFloaterLeftOnAFaceOfTwinsInSightAndOfABalloonAndHeartsOffTheScreen) {
    // Two looks are on offer here, which is what makes twins a fault: the second patient could
    // have been given the other one.
    startShift("levelDesc.patientChances = {room1_normal_male = 1, room1_kid_male = 1}");
    watch.emplace(level());
    Patient& first = admit("todo = {'talk'}");
    const Handle<Floater> floater = dynamic_cast<Floater&>(
        level().createFloater({{"text", "QUICK\nHANDS\n+1"}, {"x", 1000}, {"y", 900}, {"name", "test"}}));
    watchFor(300);
    EXPECT_THAT(faults(), testing::IsEmpty()) << "a floater rises clear of faces, and one look is in sight";

    // It is held against Ambrel's cheek, just off her face, however it would slide aside or go.
    watchFor(600, [&] {
        floater->cancelAnimation("fade");
        const Rect face = hero().faceBounds(), words = floater->children().front()->screenBounds();
        // The right edge of the words ends up 10 short of the face, at the height of its middle.
        // With face.x at 500 and words.right() at 300 the shift is 190, which puts that edge at
        // 490.
        floater->position += Vec2{face.x - 10 - words.right(), face.center().y - words.center().y};
    });
    // The line breaks in the floater's text come out as spaces in the fault.
    EXPECT_THAT(faults(), testing::ElementsAre("The floater \"QUICK HANDS +1\" lay on or against the face of ambrel"));

    send(first, "bed");
    Patient& second = admit("todo = {'talk'}");
    watchFor(100);
    // Only the last fault is looked at, as that of the floater is still in the log before it.
    EXPECT_THAT(faults().back(), testing::EndsWith("were in sight together, and both look like room1_normal_male"));

    PatientBadge* badge = &badgeOf(second);
    ASSERT_TRUE(badge->balloonBounds());
    const Vec2 inView = badge->position;
    // This x pushes the badge past the left edge of the screen. 100 ms of it, followed by 100 ms
    // back in view, must not be told, while the 1000 ms further down must.
    watchFor(100, [&] { badge->position.x = -40; });
    watchFor(100, [&] { badge->position = inView; });
    EXPECT_THAT(faults().back(), testing::Not(testing::EndsWith("ran off the screen"))) << "back within a glance";
    watchFor(1000, [&] { badge->position.x = -40; });
    // The first two are the floater and the twins from above. One badge out of sight gives two
    // faults, since its balloon and its hearts are told of separately.
    EXPECT_THAT(faults(),
                testing::ElementsAre(testing::_, testing::_, "The balloon of " + second.name + " ran off the screen",
                                     "The hearts of " + second.name + " ran off the screen"))
        << "each is told once";
    for (const char* part : {"QUICK HANDS", "look like", "ran off"}) expectFault(part);
}

TEST_F(SightWatchTest, TellsOfHeadsAndHeartRowsOnEachOtherAndOfAFaceOffTheScreen) {
    startShift();
    watch.emplace(level());
    Patient& first = admit("todo = {'talk'}");
    send(first, "bed");
    Patient& second = admit("todo = {'talk'}");
    const Vec2 queued = second.position;
    // Added to the second's position, this brings their face to 12 right of and 4 below the middle
    // of the first's. It is worked out once, from where both stand now, so neither may have moved
    // on when it is used.
    const Vec2 faceToFace = first.faceBounds().center() - second.faceBounds().center() + Vec2{12, 4};
    // Sets the position from `queued` instead of adding to it, so that calling it in every frame
    // does not carry the patient further and further away.
    const auto onTop = [&] { second.position = queued + faceToFace; };
    watchFor(300);
    watchFor(300, onTop);
    second.position = queued;
    watchFor(300);
    EXPECT_THAT(faults(), testing::IsEmpty()) << "apart, and together only for a moment";

    // The faults name the two in alphabetical order, whoever was admitted first. With the first
    // called Bob and the second Ann, `one` is Ann.
    const auto [one, other] = std::minmax(first.name, second.name);
    const std::string heartsFault = "The hearts of " + one + " and " + other + " ran into one row";
    // Side by side, each face clear of the other, and the rows of hearts so close that they touch.
    const Rect firstHearts = *badgeOf(first).heartsBounds(), secondHearts = *badgeOf(second).heartsBounds();
    // Puts the second row of hearts 3 to the right of the first and level with it. If the first
    // ends at 100 and the second begins at 160, the shift is -57 and the second then begins at
    // 103. The rows do not overlap, yet a gap this small has to count as one row.
    const Vec2 sideBySide = Vec2{firstHearts.right() + 3 - secondHearts.x, firstHearts.y - secondHearts.y};
    watchFor(1000, [&] { second.position = queued + sideBySide; });
    EXPECT_THAT(faults(), testing::ElementsAre(heartsFault));

    watchFor(1000, onTop);
    EXPECT_THAT(faults(),
                testing::ElementsAre(heartsFault, "The heads of " + one + " and " + other + " were on each other"));
    second.position = queued;

    // A close view that leaves the first out.
    level().camera.show({first.position.x + 500, first.position.y - 200, 400, 400});
    watchFor(1000);
    EXPECT_THAT(faults(), testing::Contains("The face of " + first.name + " was off the screen"));
    for (const char* part : {"heads of", "one row", "off the screen"}) expectFault(part);
}

TEST_F(SightWatchTest, TellsOfAStillFaceLongUnderAnothersHeartsBalloonOrHead) {
    startShift();
    watch.emplace(level());
    Patient& patient = admit("todo = {'talk'}");
    PatientBadge& badge = badgeOf(patient);
    ASSERT_TRUE(badge.heartsBounds() && badge.balloonBounds());
    // Measured once, on the screen, so the helper below is right only while the heroine and the
    // camera stay where they are. She is moved only after its last use.
    const Rect face = level().screenBoundsOf(hero().faceBounds());
    // Holds the patient's hearts or balloon with its middle on her face, raised by `up` of the face's height.
    const auto onHerFace = [&](std::optional<Rect> (PatientBadge::*part)() const, double up = 0) {
        // `part` and `up` are copied because they are parameters of the outer lambda and are gone
        // by the time the returned one runs. The badge is measured again in each call, so the
        // shift is right wherever the game has put it since. With a face 80 high, an `up` of 0.5
        // raises the middle by 40, to the top edge of the face.
        return [&, part, up] {
            badge.position += face.center() - Vec2{0, up * face.height} - (badge.*part)()->center();
        };
    };
    // 800 ms on her face is too short to be told and the 1200 ms further down is long enough. The
    // 100 ms in between, when nothing holds the badge, keep the holds from running together.
    watchFor(800, onHerFace(&PatientBadge::heartsBounds));
    watchFor(100);
    watchFor(1500, onHerFace(&PatientBadge::heartsBounds, 0.5));
    EXPECT_THAT(faults(), testing::IsEmpty()) << "under the hearts for less than a second, and then only her hair";
    watchFor(1200, onHerFace(&PatientBadge::heartsBounds));
    EXPECT_THAT(faults(), testing::ElementsAre("The hearts of " + patient.name + " lay over the face of ambrel"));
    watchFor(1200, onHerFace(&PatientBadge::balloonBounds));
    EXPECT_THAT(faults().back(), testing::Eq("The balloon of " + patient.name + " lay over the face of ambrel"));

    // She stands still just behind, or in front of, the patient.
    const Vec2 faceToFace = patient.faceBounds().center() - hero().faceBounds().center() + Vec2{20, 6};
    const Vec2 apart = hero().position;
    watchFor(1200, [&] { hero().position = apart + faceToFace; });
    // Either wording will do, because the test does not settle which of the two is drawn in front.
    EXPECT_THAT(faults().back(), testing::AnyOf("The head of ambrel lay over the face of " + patient.name,
                                                "The head of " + patient.name + " lay over the face of ambrel"));
    expectFault("lay over the face of");
}

TEST_F(SightWatchTest, InAStoryTheHeroineWhoWaitsMostlyBeyondTheEdgeHasLeftButOneCutOffByItIsAFault) {
    startShift();
    watch.emplace(level());
    level().startStory(false);
    const Rect face = level().hero->faceBounds();
    // Views of the 4:3 test screen's shape, so that each edge stays where it is put.
    level().camera.show({face.right() + 100, face.y - 200, 480, 360});
    watchFor(1000);
    EXPECT_THAT(faults(), testing::IsEmpty()) << "gone beyond the edge";
    // Now the left edge of the view cuts off a third of the face. With the face at x 300 and 90
    // wide the edge is at 330, which leaves 60 of it in sight.
    level().camera.show({face.x + face.width / 3, face.y - 200, 480, 360});
    watchFor(1000);
    EXPECT_THAT(faults(), testing::ElementsAre("The face of " + level().heroName + " was off the screen"));
    expectFault("off the screen");
}

TEST_F(SightWatchTest, TellsOfASpeechBalloonOverTheRegisterAndOfAFaceOverItWhileSomebodyWaitsToPay) {
    startShift();
    watch.emplace(level());
    Patient& patient = admit("todo = {'talk'}");
    send(patient, "bed");
    const Handle<BalloonDialog> balloon = hero().balloons.showMessageDialog({{"textId", "BUTTON_OK"}});
    const Object& cashRegister = object("register");
    const auto overTheRegister = [&] {
        balloon->position += cashRegister.screenBounds().center() - balloon->bodyOnScreen().center();
    };
    watchFor(300, overTheRegister);
    watchFor(300);
    EXPECT_THAT(faults(), testing::IsEmpty()) << "there only for a moment";
    watchFor(1000, overTheRegister);
    EXPECT_THAT(faults(), testing::ElementsAre("The balloon of ambrel lay over the register"))
        << "in a shift somebody may come to pay at any moment";
    // The balloon is ended here so that it plays no part in what is watched next.
    balloon->onHide();

    // Who waits to pay stands in front of it.
    workAt(patient);
    // Waiting for the state alone would not do: a patient who is still walking has not yet come to
    // stand at the register.
    ASSERT_TRUE(runUntil([&] { return patient.state() == State::Paying && !patient.isWalking(); }));
    // The patient's position is not the middle of their face, so the distance between the two is
    // kept: the register's middle, taken into the level's coordinates, less the face's middle, is
    // how far the patient has to move.
    const Vec2 faceOnRegister =
        patient.position + level().toLocal(cashRegister.screenBounds().center()) - patient.faceBounds().center();
    watchFor(1000, [&] { patient.position = faceOnRegister; });
    EXPECT_THAT(faults().back(), testing::Eq("The face of " + patient.name + " lay over the register"));
    expectFault("lay over the register");
}

TEST_F(SightWatchTest, TellsOfASpeechBalloonOrTheCouriersBarInTheWayOfWhatThePlayerNeeds) {
    startShift();
    watch.emplace(level());
    Patient& patient = admit("todo = {'talk'}");
    send(patient, "bed");
    ASSERT_TRUE(runQueueOf(patient));
    auto& bar = dynamic_cast<ProgressBar&>(*level().add(engine.globals["blueprints"]["progressbar_default"].table()));
    // The bar comes from the default blueprint, and this name is all that marks it as the
    // courier's here.
    bar.name = "courier_patience";
    const Rect tray = level().levelScene().getChild("tray")->children().front()->screenBounds();
    const Rect hud = level().levelScene().getChild("shiftHud")->children().front()->screenBounds();
    const Rect face = level().screenBoundsOf(patient.faceBounds());
    const Rect pill = object("pill1").screenBounds();
    const Rect farAway = object("shower").screenBounds();
    // Far outside the screen, so that the bar covers nothing while the balloon is being tried. The
    // shower does the same for the balloon in the cases about the bar: no fault is looked for
    // there.
    const Rect nowhere{-5000, -5000, 10, 10};
    struct Case {
        Rect balloonAt;
        Rect barAt;
        std::string fault;
    };
    const Case cases[] = {
        {tray, nowhere, "The balloon of ambrel lay over the tray"},
        {hud, nowhere, "The balloon of ambrel lay over the score bar"},
        {farAway, face, "The courier's patience bar lay over the face of " + patient.name},
        {farAway, pill, "The courier's patience bar lay over the pill1"},
        {farAway, object("register").screenBounds(), "The courier's patience bar lay over the register"},
    };
    // Each case shows a balloon of its own and hides it at the end, then runs 300 ms before the
    // next. Faults of earlier cases stay in the log, which is why each case looks for its own text
    // with Contains.
    for (const auto& [balloonAt, barAt, fault] : cases) {
        SCOPED_TRACE(fault);
        const Handle<BalloonDialog> balloon = hero().balloons.showMessageDialog({{"textId", "BUTTON_OK"}});
        watchFor(1500, [&] {
            balloon->position += balloonAt.center() - balloon->bodyOnScreen().center();
            // The bar is a child of the level, so both middles are taken from the screen into the
            // level's coordinates before they are subtracted. The balloon's shift above is a plain
            // difference of screen positions.
            bar.position += level().toLocal(barAt.center()) - level().toLocal(bar.back->screenBounds().center());
        });
        EXPECT_THAT(faults(), testing::Contains(fault));
        balloon->onHide();
        run(300);
    }
    expectFault("lay over the");
}

TEST_F(SightWatchTest, TellsOfAFloaterOverTheRegisterAndOfTheLessonOverWhatItTeachesOrTheScoreBar) {
    startShift();
    watch.emplace(level());
    const Rect cashRegister = object("register").screenBounds();
    const Handle<Floater> floater =
        dynamic_cast<Floater&>(level().createFloater({{"text", "+9"}, {"x", 100}, {"y", 900}, {"name", "test"}}));
    watchFor(1000, [&] {
        floater->position += level().toLocal(cashRegister.center()) -
                             level().toLocal(floater->children().front()->screenBounds().center());
    });
    EXPECT_THAT(faults(), testing::Contains("The floater \"+9\" lay over the register"));

    Patient& patient = admit("todo = {'talk'}");
    Teacher& teacher = levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level());
    run(300);
    // The arrow has to be on the patient, because the first round of the loop below takes the
    // patient's bounds as the place of what is taught.
    ASSERT_EQ(game.hints.arrowTarget(Teacher::arrowId), &patient);
    const Rect hud = levelScene().getChild("shiftHud")->children().front()->screenBounds();
    // Both places are copied before the first round, so moving the panel over one does not change
    // where the other is looked for. The teacher is moved as a whole, by the distance its panel
    // still has to go.
    for (const Rect& under : {patient.screenBounds(), hud}) {
        watchFor(1000, [&] { teacher.position += under.center() - teacher.panelOnScreen()->center(); });
    }
    EXPECT_THAT(faults(), testing::Contains("The lesson lay over what it teaches"));
    EXPECT_THAT(faults(), testing::Contains("The lesson lay over the score bar"));
    expectFault("lay over");
}

TEST_F(SightWatchTest, TellsOfABalloonOverAFreePlaceWhileSomebodyWaitsToBeSentToIt) {
    startShift();
    watch.emplace(level());
    const Object& bed = object("bed");
    const Handle<BalloonDialog> balloon = hero().balloons.showMessageDialog({{"textId", "BUTTON_OK"}});
    const auto overTheBed = [&] {
        balloon->position += bed.screenBounds().center() - balloon->bodyOnScreen().center();
    };
    // The longest hold comes first, while nobody is waiting, to show that covering the bed is no
    // fault in itself. The same 1000 ms are told of once a patient waits to be sent.
    watchFor(1000, overTheBed);
    EXPECT_THAT(faults(), testing::IsEmpty()) << "nobody waits to be sent";

    Patient& first = admit("todo = {'talk'}");
    watchFor(300, overTheBed);
    watchFor(300);
    EXPECT_THAT(faults(), testing::IsEmpty()) << "there only for a moment";
    watchFor(1000, overTheBed);
    EXPECT_THAT(faults(), testing::ElementsAre("The balloon of ambrel lay over the free bed"));
    balloon->onHide();

    // The bed is taken, and the next one waits for it.
    send(first, "bed");
    Patient& second = admit("todo = {'talk'}");
    PatientBadge& badge = badgeOf(second);
    ASSERT_TRUE(badge.balloonBounds());
    watchFor(1000, [&] { badge.position += bed.screenBounds().center() - badge.balloonBounds()->center(); });
    // Still the one fault from before: the bed is free no longer, so the second patient's balloon
    // over it adds nothing.
    EXPECT_THAT(faults(), testing::ElementsAre("The balloon of ambrel lay over the free bed"));
    expectFault("lay over the free");
}

TEST_F(SightWatchTest, TellsOfAFloaterOrAnothersBalloonLongOnTheHeartsOrTheBalloonOfAStillPatient) {
    startShift();
    watch.emplace(level());
    Patient& first = admit("todo = {'talk'}");
    send(first, "bed");
    Patient& second = admit("todo = {'talk'}");
    PatientBadge &firstBadge = badgeOf(first), &secondBadge = badgeOf(second);
    ASSERT_TRUE(firstBadge.balloonBounds() && secondBadge.heartsBounds() && secondBadge.balloonBounds());
    const Handle<Floater> floater =
        dynamic_cast<Floater&>(level().createFloater({{"text", "+1"}, {"x", 1000}, {"y", 900}, {"name", "test"}}));
    const auto floaterOn = [&](std::optional<Rect> (PatientBadge::*part)() const) {
        // `part` is copied, as it belongs to the outer call. The floater's first child is what is
        // measured, and moving the floater carries it along.
        return [&, part] {
            // However it would slide aside or go.
            floater->cancelAnimation("fade");
            floater->position += (secondBadge.*part)()->center() - floater->children().front()->screenBounds().center();
        };
    };
    watchFor(300, floaterOn(&PatientBadge::heartsBounds));
    EXPECT_THAT(faults(), testing::IsEmpty()) << "rising past";
    // An open dialog covers the scene. The 200 ms on the hearts behind it must not be told, though
    // they follow 300 ms in the open that were not told either. Only after it is removed do the
    // next 300 ms on the hearts and 500 ms on the balloon bring the three faults.
    Dialog& pause = level().levelScene().openDialog({{"name", "pause"}});
    watchFor(200, floaterOn(&PatientBadge::heartsBounds));
    EXPECT_THAT(faults(), testing::IsEmpty()) << "behind the pause menu";
    pause.remove();
    watchFor(300, floaterOn(&PatientBadge::heartsBounds));
    watchFor(500, floaterOn(&PatientBadge::balloonBounds));
    // On the hearts just over the head it lies against the face too.
    EXPECT_THAT(faults(), testing::ElementsAre("The floater \"+1\" lay on or against the face of " + second.name,
                                               "The floater \"+1\" lay under the hearts of " + second.name,
                                               "The floater \"+1\" lay under the balloon of " + second.name));
    floater->remove();

    // The balloon of the one in bed is held on the hearts of the one who waits.
    const std::string overHearts = "The balloon of " + first.name + " lay over the hearts of " + second.name;
    const auto balloonOnHearts = [&] {
        firstBadge.position += secondBadge.heartsBounds()->center() - firstBadge.balloonBounds()->center();
    };
    watchFor(800, balloonOnHearts);
    watchFor(100);
    // The three faults of the floater are in the log by now, so only the absence of this one can
    // be asked for.
    EXPECT_THAT(faults(), testing::Not(testing::Contains(overHearts))) << "for less than a second";
    watchFor(1200, balloonOnHearts);
    EXPECT_THAT(faults(), testing::Contains(overHearts));
    expectFault("lay under the");
    expectFault("against the face of");
    expectFault("over the hearts of");
    expectFault("over the face of");
}

TEST_F(SightWatchTest, TellsOfTheBannerOfAStarOverTheRegisterAndOfAPlaceThatTakesTapsOffTheScreen) {
    // Set before the shift starts, so that it finds the scores when it is set up. The assertion
    // below makes sure of that, since front() is later called on the thresholds and must not meet
    // an empty list.
    game.globals.set("starScores", table("{[0] = {[0] = {target = 10, expert = 20, mega = 30}}}"));
    startShift();
    ASSERT_FALSE(shift().starScores.thresholds.empty());
    watch.emplace(level());
    Patient& patient = admit("todo = {'talk'}");
    send(patient, "bed");
    workAt(patient);
    ASSERT_TRUE(runUntil([&] { return patient.state() == State::Paying && !patient.isWalking(); }));
    watchFor(300);
    EXPECT_THAT(faults(), testing::IsEmpty()) << "the fixture's room shows whole";

    // A star is reached while the one who is to pay waits, and its banner is held over the register.
    shift().addScore(shift().starScores.thresholds.front());
    auto* hudFound = levelScene().getChild<ShiftHud>("shiftHud");
    ASSERT_TRUE(hudFound);
    auto& hud = *hudFound;
    const Rect cashRegister = object("register").screenBounds();
    // The banner does not have to be there at once. Waiting for it matters because the next step
    // dereferences its bounds in every frame, and it has to stay up for the whole second.
    ASSERT_TRUE(runUntil([&] { return hud.bannerOnScreen().has_value(); }, 1000));
    watchFor(1000, [&] { hud.position += cashRegister.center() - hud.bannerOnScreen()->center(); });
    EXPECT_THAT(faults(), testing::Contains("The banner of a star lay over the register"));

    // A close view that cuts the register in two.
    const Vec2 middle = level().toLocal(cashRegister.center());
    // The view is 480 wide and begins 480 left of the register's middle, so its right edge runs
    // through that middle. In height it reaches 180 either way, which leaves the cut to the side
    // edge alone.
    level().camera.show({middle.x - 480, middle.y - 180, 480, 360});
    watchFor(1000);
    EXPECT_THAT(faults(), testing::Contains("The register lay partly off the screen"));
    expectFault("lay over the register");
    expectFault("off the screen");
}

TEST_F(SightWatchTest, TellsOfHeartsInALineLongOnTheBalloonOfAnotherInItOrOverTheRegister) {
    startShift();
    watch.emplace(level());
    // With nothing to do, patients go on to pay without being sent anywhere, which brings both
    // into the line at the register.
    Patient& first = admit("todo = {}");
    Patient& second = admit("todo = {}");
    ASSERT_TRUE(runUntil([&] {
        return first.state() == State::Paying && second.state() == State::Paying && !first.isWalking() &&
               !second.isWalking();
    }));
    watchFor(300);
    EXPECT_THAT(faults(), testing::IsEmpty()) << "the fixture's line keeps its people apart";

    // The hearts of the second are held on the coin of the first, and then on the register.
    PatientBadge &firstBadge = badgeOf(first), &secondBadge = badgeOf(second);
    const std::string onCoin = "The hearts of " + second.name + " lay on the balloon of " + first.name;
    // Takes a function and not a Rect, so that the target is measured afresh in each frame: the
    // first patient's badge may move while the second's hearts are held on it.
    const auto heartsOn = [&](const std::function<Rect()>& target) {
        return [&, target] { secondBadge.position += target().center() - secondBadge.heartsBounds()->center(); };
    };
    watchFor(800, heartsOn([&] { return *firstBadge.balloonBounds(); }));
    EXPECT_THAT(faults(), testing::Not(testing::Contains(onCoin))) << "for less than a second";
    // No gap comes before this, so the hold goes on from the 800 ms above and reaches 1200 ms in
    // all.
    watchFor(400, heartsOn([&] { return *firstBadge.balloonBounds(); }));
    EXPECT_THAT(faults(), testing::Contains(onCoin));
    watchFor(1200, heartsOn([&] { return object("register").screenBounds(); }));
    EXPECT_THAT(faults(), testing::Contains("The hearts of " + second.name + " lay over the register"));
    expectFault("lay on the balloon of");
    expectFault("lay over the register");
    // Where the hearts are held, the coin below runs off the screen and the balloon of the first lies on them too.
    expectFault("ran off the screen");
    expectFault("lay over the hearts of");
}

TEST_F(SightWatchTest, TellsOfTheBodyOfOneWhoWaitsAtACounterCutByTheEdgeThoughTheirFaceShows) {
    startShift();
    watch.emplace(level());
    Patient& patient = admit("todo = {}");
    ASSERT_TRUE(runUntil([&] { return patient.state() == State::Paying && !patient.isWalking(); }));
    // Close views whose edge runs just beyond them, and then just inside their side: that cuts them, though a face may
    // lose as much to the edge.
    const Rect face = patient.faceBounds(), body = patient.figure().bodyBounds();
    // The farthest point to the right of face and body, in the room's coordinates. Both corners of
    // the body are converted, because in a figure that is flipped the left one can come out on the
    // right.
    const double side = std::max({face.right(), level().toRoom(patient.figure(), body.topLeft()).x,
                                  level().toRoom(patient.figure(), {body.right(), body.bottom()}).x});
    // The right edge of the view is at side + 8. With `side` at 1000 the view runs from 368 to
    // 1008 and the body is whole. The second view runs from 359 to 999 and cuts off 1.
    level().camera.show({side + 8 - 640, face.y - 100, 640, 480});
    watchFor(1200);
    EXPECT_THAT(faults(), testing::Not(testing::Contains(testing::HasSubstr("The body of"))));
    level().camera.show({side - 1 - 640, face.y - 100, 640, 480});
    watchFor(1200);
    EXPECT_THAT(faults(), testing::Contains("The body of " + patient.name + " was off the screen"));
    // Without this the test could pass on a patient who is simply out of sight. It is the body
    // alone that has to be told of.
    EXPECT_THAT(faults(), testing::Not(testing::Contains("The face of " + patient.name + " was off the screen")));
    // The room's places, and the heroine, are left out of so close a view.
    expectFault("lay off the screen");
    expectFault("was off the screen");
}

TEST_F(SightWatchTest, ThePlayerTellsOfAPlaceToSendAPatientToThatStaysCovered) {
    startShift();
    Patient& patient = admit("todo = {'talk'}");
    Sprite& cover = levelScene().add<Sprite>();
    cover.drawMode = Sprite::DrawMode::Color;
    cover.anchor = anchors::center;
    const Rect bed = object("bed").screenBounds();
    // Twice the bed's size about the same middle, so it reaches beyond every side. A bed of 200 by
    // 100 gets a cover of 400 by 200, with 100 to spare left and right and 50 above and below.
    cover.setSize({bed.width * 2, bed.height * 2});
    cover.position = levelScene().toLocal(bed.center());
    Hand hand{game, Pace::of(PlayerKind::Expert)};
    ShiftPlayer player(PlayerKind::Expert, 1);
    // The condition is never true, so this runs for the full 8000 ms and its result is of no
    // interest. That leaves 2 s beyond the 6 s named in the fault for the player to pick the
    // patient.
    runUntil(
        [&] {
            // The player chooses its next move only when the hand has finished the last one, and
            // otherwise just watches. The hand is updated in every frame, or its gestures would
            // never end.
            hand.isIdle() ? player.act(game, hand) : player.watch(game, hand);
            hand.update(frameMs);
            return false;
        },
        8000);
    EXPECT_TRUE(patient.selected) << "picked, and waiting for the bed to show";
    EXPECT_THAT(faults(), testing::Contains(testing::HasSubstr("is wanted but has been covered for 6 s")));
    expectFault("is wanted but has been covered");
}

TEST_F(SightWatchTest, TwinsAreNoFaultWhereTheLevelHasNoOtherLookToDeal) {
    // No chances are passed, unlike in the other tests of twins, so the second patient can only
    // look like the first.
    startShift();
    watch.emplace(level());
    send(admit("todo = {'talk'}"), "bed");
    admit("todo = {'talk'}");
    watchFor(100);
    EXPECT_THAT(faults(), testing::IsEmpty());
}

TEST_F(SightWatchTest, TwinsAreAFaultWhereTheOtherLookIsOnlyWithSomebodyOutOfSight) {
    startShift("levelDesc.patientChances = {room1_normal_male = 1, room1_kid_male = 1}");
    watch.emplace(level());
    send(admit("todo = {'talk'}"), "bed");
    // The boy has the other look, where the player cannot see him, as one who waits outside.
    Patient& boy = admit("traits = 'room1_kid_male', todo = {'talk'}");
    send(boy, "sofa");
    // Hides him again before every look, so that the watch does not see him even if the frame has
    // made him visible.
    const auto keepOut = [&] { boy.visible = false; };
    watchFor(100, keepOut);
    admit("todo = {'talk'}");
    watchFor(100, keepOut);
    EXPECT_THAT(faults(), testing::ElementsAre(testing::EndsWith("both look like room1_normal_male")))
        << "to the player the boy's look was free";
    expectFault("look like");
}

}  // namespace
}  // namespace cw::playtest
