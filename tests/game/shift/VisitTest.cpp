/*
 * Plays short stretches of a shift through simulated taps, drags, key presses and game time, and
 * checks what the player would see. A test hands startShift script text that adjusts the level,
 * brings patients in with admit or arrive, then alternates input with run, runQueueOf or runUntil,
 * because walking, treatment, fading and sliding need game time to pass. Screen areas are compared
 * as Rects in which y grows downwards. The last two tests use another fixture and open a ward
 * level instead, placing or spawning their patients by hand.
 */
#include <gmock/gmock.h>

#include <set>
#include <utility>

#include "core/Curves.h"
#include "engine/Modules.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Player.h"
#include "game/characters/PatientBadge.h"
#include "game/events/AnimationsEvent.h"
#include "game/level/ClearView.h"
#include "game/level/Order.h"
#include "game/level/StoryMode.h"
#include "game/level/Tray.h"
#include "game/minigames/Minigame.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Overhead.h"
#include "game/screens/LevelScene.h"
#include "game/shift/QueueMarks.h"
#include "game/shift/Teacher.h"
#include "game/tasks/WorkTask.h"
#include "support/ShiftTest.h"

namespace cw {
namespace {

using VisitTest = ShiftTest;

/// A visitor on the sofa, whose scene walks the heroine over to it for two lines.
constexpr const char* sofaVisit = R"(
    levelDesc.triggers[1].todo = {'pills'}
    levelDesc.eventDesc = {class = "AnimationsEvent", autoStart = true, eventObjectId = "sofa", nrOfAnimations = 2}
    animationsDesc = animationsDesc or {}
    animationsDesc[9001] = {id = "ep0_3_event_click", actors = {"hero"}, tasks = {
        {class = "StartStoryTask"},
        {class = "WalkToTask", actor = "hero", target = {x = 1300, y = 1250}},
        {class = "MessageTask", actor = "hero", textId = "EP1_DAY2_EVENT_1"},
        {class = "MessageTask", actor = "hero", textId = "EP1_DAY2_EVENT_3"},
        {class = "EndStoryTask"},
        {class = "TriggerTask", trigger = "event_object_done"},
    }})";

// One patient goes the whole way from seat to bed to register, and a second then meets the bed the
// first has used. The wrong station comes first, so the drag also shows that a refusal does no
// lasting harm.
TEST_F(VisitTest, APatientIsSentTreatedAndCheckedOut) {
    startShift();
    // Held as a Handle because the patient leaves during the test: the later wait for !patient
    // ends once the node has gone, where a plain reference would dangle.
    const Handle<Patient> patient = admit("todo = {'talk'}");
    run(2000);
    tap(*patient);
    tap(object("shower"));
    EXPECT_EQ(patient->place(), &object("seat")) << "the wrong station refuses";
    // The refused tap must not drop the selection, or the player would have to pick the patient
    // again before trying another station.
    EXPECT_TRUE(patient->selected);
    drag(patient->screenBounds().center(), object("bed").screenBounds().center());
    runQueueOf(*patient);
    ASSERT_EQ(patient->state(), State::Placed);

    run(2000);
    workAt(*patient);
    EXPECT_TRUE(patient->hearts.isGolden);
    EXPECT_EQ(score(), 2);
    ASSERT_TRUE(runUntil([&] { return patient->state() == State::Paying; }));
    workAt(object("register"));
    ASSERT_TRUE(runUntil([&] { return !patient; }));
    // The 2 points from the treatment are still in the sum, which comes to 9, so the part of the
    // visit after it has to add exactly 7.
    EXPECT_EQ(score(), 2 + 4 + 1 + 2);
    EXPECT_EQ(shift().result().served, 1);

    Patient& next = admit("todo = {'talk'}");
    send(next, "bed");
    EXPECT_EQ(next.place(), &object("seat")) << "a dirty bed is cleaned first";
    runQueueOf(hero());
    // The patient is not tapped again. The selection outlives the refused attempt, so once the
    // heroine has cleaned the bed one tap on it is enough, and place() names the bed before the
    // walk has been run.
    tap(object("bed"));
    EXPECT_EQ(next.place(), &object("bed"));
}

// Follows two patients through the places and moments where hearts wear and where they don't: the
// seat wears them, while an open dialog, the time outside and the sofa do not.
TEST_F(VisitTest, HeartsWearOnlyWhileWaitingInTheRoomOnARunningClock) {
    startShift();
    // Further down one heart goes within 9100 ms in the bed. Ten times as fast, that is roughly
    // 900 ms on the seat, so the 950 ms run below costs one heart of three and not two.
    object("seat").valueModifiers.multipliers["healthDropMultiplier"] = 10;
    const Handle<Patient> first = admit("todo = {'talk'}");
    Patient& second = arrive("todo = {'talk'}");
    run(950);
    EXPECT_EQ(first->hearts.count, 2);

    // With a dialog open the clock stands still. At the seat's pace 5000 ms would use up more than
    // the two hearts left, and would also give the second patient time to come in, so both checks
    // after it would notice a clock that ran on.
    Dialog& dialog = scene().openDialog({});
    run(5000);
    dialog.remove();
    EXPECT_EQ(first->hearts.count, 2);
    EXPECT_EQ(second.state(), State::Outside);

    // With the 950 ms before the dialog this makes 2750 ms of running clock, just enough for three
    // hearts at about 900 ms each, so the first patient gives up and leaves.
    run(1800);
    EXPECT_EQ(first->state(), State::Leaving);
    ASSERT_TRUE(runUntil([&] { return second.station(); }));
    // The second patient waited outside during all of this and still comes in with full hearts:
    // wear begins in the room, not on arrival at the door.
    EXPECT_EQ(second.hearts.count, 3);
    EXPECT_EQ(score(), 0);

    send(second, "sofa");
    // A minute is more than six times what a heart lasts in the bed, so an unchanged count means
    // that the sofa stops the wear altogether and does not merely slow it.
    run(60'000);
    EXPECT_EQ(second.hearts.count, 3);
    send(second, "bed");
    run(9100);
    EXPECT_EQ(second.hearts.count, 2);
    EXPECT_TRUE(object("sofa").clickable);
}

// The need takes two products but the tray has room for one, so it cannot be met in a single trip.
// What was handed over has to be remembered between the two.
TEST_F(VisitTest, ProductsAreHandedOverAPartAtATime) {
    startShift("levelDesc.values.traySize = 1; levelDesc.triggers[1].todo = {'pills'}");
    Patient& patient = admit("todo = {'pills'}");
    send(patient, "bed");
    // The first visit is made with an empty tray. It must leave the list of missing products at
    // two and not count as a delivery.
    workAt(patient);
    EXPECT_EQ(patient.missingProducts().size(), 2u);
    // The second product is brought first, which shows that the order of delivery is free: what
    // stays missing is exactly the other one.
    workAt(object("pill2"));
    workAt(patient);
    EXPECT_THAT(patient.missingProducts(), testing::ElementsAre("#pill1"));
    workAt(object("pill1"));
    workAt(patient);
    EXPECT_EQ(patient.state(), State::Cured);
}

TEST_F(VisitTest, TheHeroineWaitsForAPatientOnTheWayAndIsFreeDuringTheTimedPhase) {
    startShift();
    Patient& patient = admit("todo = {'rest', 'talk'}, walkSpeed = 200");
    tap(patient);
    // The first tap sends the selected patient to the bed, and the next two concern the heroine.
    // Repeated taps on the same bed must come down to one WorkTask, or she would do the work again
    // for each impatient tap.
    tap(object("bed"));
    tap(object("bed"));
    tap(object("bed"));
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 1u);
    runQueueOf(hero());
    // The patient walks slowly, so the heroine has to stand by the bed until they are in it. When
    // her queue is empty the timed stage is already running, so she does not stay for its length.
    EXPECT_EQ(hero().position, (Vec2{1300, 1200}));
    EXPECT_EQ(patient.treatment.stage(), TreatmentFlow::Stage::Cure);
    run(3050);
    EXPECT_THAT(patient.todo, testing::ElementsAre("talk"));
    EXPECT_TRUE(patient.wantsTreatment()) << "the next need is met in the same bed";

    tap(patient);
    // The work must really have begun before it is cancelled. Cancelling earlier would break off a
    // mere walk and say nothing about how a treatment gets back from its Work stage.
    ASSERT_TRUE(runUntil([&] { return patient.treatment.stage() == TreatmentFlow::Stage::Work; }));
    tasks().cancelAllTasksFor(hero());
    run(50);
    EXPECT_TRUE(patient.wantsTreatment()) << "work that is called off can be started again";
}

TEST_F(VisitTest, AMinigameIsHandedItsTreatment) {
    startShift("levelDesc.treatments.bubbles = {station = 'bed', minigame = 'BubbleTap', color = '2', duration = 400}");
    Patient& patient = admit("todo = {'bubbles'}");
    send(patient, "bed");
    tap(patient);
    // The cast gives null both when no dialog is open and when another kind of dialog is on top,
    // so the wait goes on until the mini-game itself has come up.
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<Minigame*>(scene().topDialog()); }, 5000));
    auto& minigame = dynamic_cast<Minigame&>(*scene().topDialog());
    EXPECT_EQ((*minigame.treatment)["color"], Value("2"));
    bool isColoured = false;
    // One matching picture among all the sprites below the mini-game is enough. The flag is or-ed,
    // so sprites visited later cannot clear it again.
    minigame.forEachDescendant<Sprite>(
        [&](const Sprite& sprite) { isColoured |= sprite.imageId().starts_with("bubbles_2"); });
    EXPECT_TRUE(isColoured) << "the syringe is filled with the treatment's colour";
}

// Taps go on at the same spot of the room through three spans: while the mini-game ends, just
// after it has gone, and after a pause. The heroine may react in the last one alone.
TEST_F(VisitTest, TapsMadeAsAMinigameEndsAndFadesDoNotFallThroughOntoTheRoom) {
    startShift("levelDesc.treatments.bubbles = {station = 'bed', minigame = 'BubbleTap', color = '2', duration = 400}");
    game.player().markTutorialSeen("BubbleTap");
    Patient& patient = admit("todo = {'bubbles', 'talk'}");
    send(patient, "bed");
    tap(patient);
    ASSERT_TRUE(runUntil([&] { return dynamic_cast<Minigame*>(scene().topDialog()); }, 5000));
    const Handle<Minigame> minigame = dynamic_cast<Minigame&>(*scene().topDialog());
    // Work may still be queued from the tap that opened the game, so the test compares with this
    // count and does not expect an empty queue.
    const std::size_t workBefore = tasks().tasksOf<WorkTask>(hero()).size();
    minigame->gameWon();
    const auto isHeroineSent = [&] { return tasks().tasksOf<WorkTask>(hero()).size() > workBefore; };
    // A player who was tapping away goes on for a moment after the play is over, and then after it has gone.
    while (minigame) {
        // One tap every 100 ms for as long as the Handle holds. The loop ends by itself when the
        // mini-game node is removed, however long its ending and fading take.
        tap(object("pill1"));
        run(100);
    }
    EXPECT_FALSE(isHeroineSent()) << "while it ends and fades";
    // These three taps cover the first 300 ms after the game has gone and must still be swallowed.
    // After 400 ms more without a tap, the next one counts for the room.
    for (int i = 0; i < 3; ++i) {
        tap(object("pill1"));
        run(100);
    }
    EXPECT_FALSE(isHeroineSent());
    run(400);
    tap(object("pill1"));
    EXPECT_TRUE(isHeroineSent()) << "the room takes taps again once the player has seen it back";
}

// The same mini-game is ended twice, first lost and then won, because a lost game shows a notice
// that answers taps. In both cases the jar underneath must not receive the burst.
TEST_F(VisitTest, ABurstOfTapsOverAMinigameThatEndsIsAnsweredByItAndNeverReachesTheRoom) {
    startShift("levelDesc.treatments.bubbles = {station = 'bed', minigame = 'BubbleTap', color = '2', duration = 400}");
    game.player().markTutorialSeen("BubbleTap");
    Patient& patient = admit("todo = {'bubbles', 'bubbles', 'talk'}");
    send(patient, "bed");
    // Ends the game by calling its result directly, so no play is simulated. The wait uses
    // EXPECT_TRUE because the ASSERT macros return without a value, which a lambda returning a
    // reference does not allow.
    const auto playUntilItEnds = [&](bool isWon) -> Minigame& {
        tap(patient);
        EXPECT_TRUE(runUntil([&] { return dynamic_cast<Minigame*>(scene().topDialog()); }, 5000));
        auto& minigame = dynamic_cast<Minigame&>(*scene().topDialog());
        isWon ? minigame.gameWon() : minigame.gameOver();
        return minigame;
    };
    // As a person taps, a press held a little and the next soon after, at the room's jar under the game.
    const auto tapOn = [&] {
        // Press and release are separate so that the finger stays down for 90 ms. With the 60 ms
        // after it a tap takes 150 ms, and a press can begin in one state of the screen and end in
        // another.
        press(object("pill1").screenBounds().center());
        run(90);
        release(object("pill1").screenBounds().center());
        run(60);
    };
    const auto isHeroineSent = [&] { return !tasks().tasksOf<WorkTask>(hero()).empty(); };

    const Handle<Minigame> lost = playUntilItEnds(false);
    // The notice has to come to rest first. If it were still moving from its appearance, the check
    // after the tap would pass without the tap having done anything.
    run(500);
    const Handle<GameNode> notice = lost->child("time_up");
    ASSERT_FALSE(notice->isAnimating());
    tapOn();
    EXPECT_TRUE(notice->isAnimating()) << "the tap after the end is seen";
    // Waits for an empty work queue as well as for the game to go, since isHeroineSent further
    // down means any WorkTask at all and would be true from leftovers.
    ASSERT_TRUE(runUntil([&] { return !lost && !isHeroineSent(); }, 3000));
    run(1000);

    const Handle<Minigame> won = playUntilItEnds(true);
    while (won) tapOn();
    // Five taps of 150 ms stretch over 750 ms after the game has gone, and none of them may get
    // through. It then takes 500 ms without a tap for the next one to reach the jar.
    for (int i = 0; i < 5; ++i) tapOn();
    EXPECT_FALSE(isHeroineSent()) << "the taps in the beat of the game's";
    run(500);
    tapOn();
    EXPECT_TRUE(isHeroineSent()) << "the first tap after a pause";
}

// Carries out each lesson as it is shown and checks that the following one appears: select, place,
// fetch, deliver, treat, check out, clean. Two needs are given because the first is met by a
// product and the second by the heroine's own treatment.
TEST_F(VisitTest, OnTheFirstDayTheTeacherPointsAtEachNextStepUntilItIsLearnt) {
    startShift(R"(levelDesc.treatments.pill = {station = "bed", products = {"#pill1"}, duration = 400}
                  levelDesc.triggers[1].todo = {"pill", "talk"})");
    level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level());
    // Describes the lesson as the name of what the arrow points at and the text id in the panel,
    // with an empty string for either one that is absent. The 300 ms let the teacher notice what
    // has just changed.
    const auto lesson = [&] {
        run(300);
        std::string line;
        scene().forEachDescendant<Teacher>([&](Teacher& teacher) {
            teacher.forEachDescendant<Label>([&](const Label& label) {
                // Its panel shrinks away with the last line still on it.
                if (label.parent()->scale.x > 0) line = label.textId();
            });
        });
        const GameNode* target = game.hints.arrowTarget(Teacher::arrowId);
        return std::pair(target ? target->name : "", line);
    };
    using Lesson = std::pair<std::string, std::string>;

    Patient& patient = admit("todo = {'pill', 'talk'}");
    EXPECT_EQ(lesson(), Lesson(patient.name, "TEACH_SELECT"));
    tap(patient);
    EXPECT_EQ(lesson(), Lesson("", "TEACH_PLACE")) << "the stations show arrows of their own";
    tap(object("bed"));
    runQueueOf(patient);
    EXPECT_EQ(lesson(), Lesson("pill1", "TEACH_FETCH"));
    workAt(object("pill1"));
    EXPECT_EQ(lesson(), Lesson(patient.name, "TEACH_DELIVER"));
    workAt(patient);
    // Handing over the product starts the 400 ms treatment of the first need. The lesson on
    // treating belongs to the second, so the test waits until the patient asks for it.
    ASSERT_TRUE(runUntil([&] { return patient.wantsTreatment(); }, 5000));
    EXPECT_EQ(lesson(), Lesson(patient.name, "TEACH_TREAT"));
    workAt(patient);
    ASSERT_TRUE(runUntil([&] { return patient.state() == State::Paying; }));
    EXPECT_EQ(lesson(), Lesson("register", "TEACH_CHECKOUT"));
    workAt(object("register"));
    EXPECT_EQ(lesson(), Lesson("bed", "TEACH_CLEAN"));
    workAt(object("bed"));
    EXPECT_EQ(lesson(), Lesson("", ""));
    // The flag has to fall along with the arrow and the panel, because other parts of the shift,
    // such as the wear of hearts, depend on whether teaching is going on.
    EXPECT_FALSE(level().isTeaching);

    Patient& next = admit("todo = {'talk'}");
    EXPECT_EQ(lesson(), Lesson(next.name, "TEACH_SELECT")) << "placing takes two patients to learn";
    send(next, "bed");
    EXPECT_EQ(next.state(), State::Placed);
    EXPECT_EQ(lesson(), Lesson("", "")) << "treating was learnt with the first";
}

// The panel gives way for the length of the star banner and then returns. The times are taken from
// starBannerMs, so the test keeps working if that length changes.
TEST_F(VisitTest, TheTeachersPanelMakesWayForTheBannerOfAStar) {
    // A day that has star scores.
    game.modules().dofile("script/Scores");
    // The script is registered under the name that the scene's table asks for below, and the
    // scores are loaded before it. Both must be there before showScene builds the level, or it
    // would have no star thresholds.
    game.levelScripts["fixture_3"] = layer(std::string(clinic));
    game.scenes().showScene<LevelScene>(
        table(R"({level = {name = "fixture_3", room = "fixture", episode = 1, slot = 4, day = 3}})"));
    level().shiftStart();
    const Teacher& teacher = level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level());
    admit("todo = {'talk'}");
    run(300);
    ASSERT_TRUE(teacher.panelOnScreen());
    // Adds exactly the first threshold to a score of nothing, which is enough to earn the star and
    // bring up its banner.
    shift().addScore(shift().starScores.thresholds.front());
    run(150);
    EXPECT_FALSE(teacher.panelOnScreen()) << "away at once";
    // Together with the 150 ms already run this is starBannerMs - 300 after the star, so the panel
    // must still be away 300 ms before the end. The 600 ms that follow lead to 300 ms past it.
    run(starBannerMs - 450);
    EXPECT_FALSE(teacher.panelOnScreen());
    run(600);
    EXPECT_TRUE(teacher.panelOnScreen()) << "back with the same lesson once the banner has gone";
}

TEST_F(VisitTest, TheTeachersPanelGlidesOffTheBalloonOfOneWhoComesToWaitUnderIt) {
    startShift();
    Patient& pupil = admit("todo = {'talk'}");
    send(pupil, "bed");
    Patient& other = admit("todo = {'talk'}");
    const Teacher& teacher = level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level());
    run(300);
    ASSERT_EQ(game.hints.arrowTarget(Teacher::arrowId), &pupil);
    ASSERT_TRUE(teacher.panelOnScreen());
    // A copy, since the panel is expected to move. The balloon is then held at this first place
    // and does not chase the panel around the screen.
    const Rect placed = *teacher.panelOnScreen();
    // The balloon of the one who waits comes up where the panel stands, for as long as the line would be read.
    PatientBadge* badge = nullptr;
    // Both patients have a badge in this layer, so the right one is found by its owner. Nodes of
    // other kinds give null from the cast and are skipped before owner() is asked.
    for (GameNode* node : level().balloonLayer().children()) {
        if (auto* each = dynamic_cast<PatientBadge*>(node); each && each->owner() == &other) badge = each;
    }
    ASSERT_TRUE(badge && badge->balloonBounds());
    for (int frame = 0; frame < 100; ++frame) {
        // Repeated in every frame because the badge may be laid out anew in between. Adding the
        // distance between the two centres puts the balloon back on the panel's old place,
        // wherever it had moved.
        badge->position += placed.center() - badge->balloonBounds()->center();
        run(frameMs);
    }
    EXPECT_EQ(game.hints.arrowTarget(Teacher::arrowId), &pupil) << "the same lesson";
    ASSERT_TRUE(teacher.panelOnScreen());
    EXPECT_FALSE(teacher.panelOnScreen()->overlaps(*badge->balloonBounds()));
}

TEST_F(VisitTest, TheTeachersPanelStandsOffWhatItTeachesAndItsArrow) {
    startShift();
    Patient& patient = admit("todo = {'talk'}");
    // The room would have the panel over the patient's head.
    const Teacher& teacher =
        level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level(), true, patient.headPosition());
    run(300);
    ASSERT_EQ(game.hints.arrowTarget(Teacher::arrowId), &patient);
    ASSERT_TRUE(teacher.panelOnScreen());
    // Three areas have to stay free: the face, the arrow and the patient's whole box. The arrow
    // lies outside the box, so clearing the patient alone would not be enough.
    const Rect panel = *teacher.panelOnScreen();
    EXPECT_FALSE(panel.overlaps(level().screenBoundsOf(patient.faceBounds())));
    EXPECT_FALSE(panel.overlaps(*game.hints.arrowArea(Teacher::arrowId)));
    EXPECT_FALSE(panel.overlaps(patient.screenBounds()));
}

TEST_F(VisitTest, ASpeechBalloonKeepsClearOfTheRegisterAndSlidesAsideWhenSomebodyComesToPayWhileItIsRead) {
    startShift();
    Object& cashRegister = object("register");
    cashRegister.position = {1200, 1000};
    const Rect registerBox = cashRegister.screenBounds();
    // The heroine stands with her head a little below the register and left of it, and speaks.
    const auto standBelow = [&] {
        const GameNode& room = *hero().parent();
        // Position is in the room's coordinates while the boxes are on screen, so both points are
        // converted before they are subtracted. If her head is at (900, 700) and should be at
        // (800, 670), the step at equal scale is (-100, -30).
        hero().position += room.toLocal({registerBox.x - 200, registerBox.bottom() + 20}) -
                           room.toLocal(hero().toGlobal(hero().headTop()));
    };
    // Shows a fresh line, gives it 300 ms to open and settle, measures it and takes it away. The
    // closing 300 ms keep one line from influencing the next, and the Rect is returned by value
    // because the balloon is gone by then.
    const auto balloonOver = [&] {
        standBelow();
        BalloonDialog& balloon = hero().balloons.showMessageDialog({{"text", "A long line that spreads out wide."}});
        run(300);
        const Rect body = balloon.bodyOnScreen();
        balloon.onHide();
        run(300);
        return body;
    };
    EXPECT_FALSE(balloonOver().overlaps(registerBox)) << "in a shift somebody may come to pay at any moment";

    // One that is still being read when somebody comes to pay makes way then.
    BalloonDialog& read = hero().balloons.showMessageDialog({{"text", "A long line that spreads out wide."}});
    Patient& patient = admit("todo = {'talk'}");
    send(patient, "bed");
    workAt(patient);
    // Patients count as paying before they have reached the register, so the wait also asks for
    // the end of the walk. From then on somebody really stands there to be tapped.
    ASSERT_TRUE(runUntil([&] { return patient.state() == State::Paying && !patient.isWalking(); }));
    // The treatment has taken the heroine over to the bed, and the open line with her. She is put
    // back under the register so that the old line would cover it again unless it slides.
    standBelow();
    run(400);
    EXPECT_FALSE(read.bodyOnScreen().overlaps(registerBox));
    read.onHide();
    run(300);
    EXPECT_FALSE(balloonOver().overlaps(registerBox));
}

// Checks two things that could cover a patient's needs: the heroine's line, and the prompt to
// continue during a visit. The prompt must also stay on screen, off her line and off the tray.
TEST_F(VisitTest, ASpeechBalloonAndItsPromptKeepClearOfThePatientsBalloonsAndHearts) {
    // One patient lies in a bed low in the room, and the next sits with her balloon on her lap where the prompt would
    // be.
    startShift(
        std::string(sofaVisit) +
        "levelDesc.objects[2].y = 1100; levelDesc.objects[1].x = 1024; levelDesc.objects[1].balloonBelow = true");
    Patient& lying = admit("todo = {'talk'}");
    send(lying, "bed");
    const auto badgeOf = [&](const Patient& patient) {
        const PatientBadge* found = nullptr;
        scene().forEachDescendant<PatientBadge>([&](const PatientBadge& badge) {
            if (badge.owner() == &patient) found = &badge;
        });
        return found;
    };
    // A missing badge or a balloon that is not showing counts as not clear. Otherwise the
    // expectations could pass just because there was nothing to overlap.
    const auto clears = [&](const Rect& box, const Patient& patient) {
        const PatientBadge* badge = badgeOf(patient);
        return badge && badge->balloonBounds() && !box.overlaps(*badge->balloonBounds()) &&
               !box.overlaps(*badge->heartsBounds());
    };
    // The heroine stands to the left of the bed, with her head as high as the hearts over the pillow.
    hero().position = {600, 1150};
    BalloonDialog& line = hero().balloons.showMessageDialog({{"text", "A long line that spreads out wide."}});
    run(300);
    EXPECT_TRUE(clears(line.bodyOnScreen(), lying));
    line.onHide();
    run(300);

    Patient& sitting = admit("todo = {'talk'}");
    tap(object("sofa"));
    // The tap on the sofa starts the visit's scene, and a task that wants a click means its first
    // line is waiting to be read. The 2000 ms after that give the prompt time to fade in.
    ASSERT_TRUE(runUntil([&] { return tasks().wantsClick(); }));
    run(2000);
    const GameNode& prompt = level().levelScene().storyMode().child("click_to_continue");
    ASSERT_GT(prompt.alpha, 0);
    EXPECT_TRUE(clears(prompt.screenBounds(), sitting));
    EXPECT_TRUE(clears(prompt.screenBounds(), lying));
    const Rect screen{0, 0, engine.getUnitWidth(), engine.getUnitHeight()};
    EXPECT_TRUE(screen.contains(prompt.screenBounds().topLeft()) &&
                screen.contains(prompt.screenBounds().topLeft() + prompt.screenBounds().size()));
    scene().forEachDescendant<BalloonDialog>(
        [&](const BalloonDialog& said) { EXPECT_FALSE(prompt.screenBounds().overlaps(said.bodyOnScreen())); });
    // It lies where the bottom bar of a story would, beside the tray rather than above it on the room.
    EXPECT_NEAR(prompt.screenBounds().center().y, engine.getUnitHeight() - StoryMode::barHeight / 2, 1);
    // Parts of the tray that are not shown still have boxes, so they are left out; covering them
    // would hide nothing from the player.
    for (const GameNode* part : level().requireTray(&hero()).children()) {
        EXPECT_FALSE(part->isShown() && prompt.screenBounds().overlaps(part->screenBounds()));
    }
}

// The same bed is treated in two ways. With nobody waiting it is furniture and the line may cover
// it; once a patient waits for a place it is a target for taps, and both kinds of balloon have to
// leave it visible.
TEST_F(VisitTest, BalloonsKeepClearOfAFreeStationThatSomebodyWaitsToBeSentTo) {
    startShift();
    const GameNode& room = *hero().parent();
    Object& bed = object("bed");
    // Moves the bed so that the centre of its box comes to the given screen point. The difference
    // is used because position need not be the centre of the picture.
    const auto bedUnder = [&](Vec2 at) {
        bed.position += room.toLocal(at) - room.toLocal(bed.screenBounds().center());
    };
    // The part of the bed that is covered, from 0 to 1. A bed of 200 by 100 with a strip of 50 by
    // 100 under the balloon gives 5000 / 20000 = 0.25, which is over the limit of 0.2 used below.
    const auto hiddenShare = [&](const Rect& box) {
        const Rect bedBox = bed.screenBounds();
        return box.sharedArea(bedBox) / (bedBox.width * bedBox.height);
    };
    // The heroine's line lies to the left of her head, as a story may ask.
    hero().position = {1100, 1300};
    const auto line = [&] {
        BalloonDialog& balloon =
            hero().balloons.showMessageDialog({{"text", "A long line that spreads out wide."}, {"tipSide", "right"}});
        run(300);
        const Rect body = balloon.bodyOnScreen();
        balloon.onHide();
        run(300);
        return body;
    };
    const Rect first = line();
    // Lines up the left edges of bed and balloon, so the bed lies under the half away from the
    // tip. Turning the balloon over to the other side of its tip then clears it.
    bedUnder({first.x + bed.screenBounds().width / 2, first.center().y});
    ASSERT_GT(hiddenShare(first), 0.2);
    EXPECT_EQ(line(), first) << "while nobody waits, the line keeps its side";

    // One who waits on the seat for the bed, which lies where their balloon hangs.
    Patient& patient = admit("todo = {'talk'}");
    // The newest badge is expected at the end of the layer. The owner check on the next line stops
    // the test if something else was added after it.
    const PatientBadge& badge = dynamic_cast<const PatientBadge&>(*level().balloonLayer().children().back());
    ASSERT_EQ(badge.owner(), &patient);
    const Rect turned = line();
    EXPECT_LT(hiddenShare(turned), 0.2) << "the line turns to the other side of its tip";

    bedUnder(badge.balloonBounds()->center());
    run(500);
    EXPECT_LT(hiddenShare(*badge.balloonBounds()), 0.2) << "the balloon slides aside";
    const Vec2 head = room.toGlobal(patient.headPosition());
    // Sliding has a limit: the centre of the balloon may be at most one balloon's width away from
    // the head, or it would no longer be plain whose it is.
    EXPECT_LT(std::abs(badge.balloonBounds()->center().x - head.x), badge.balloonBounds()->width)
        << "and still points at its owner";
}

TEST_F(VisitTest, APatientsBalloonSlidesOffTheFaceOfTheHeroineWhoStandsStillUnderIt) {
    startShift();
    Patient& patient = admit("todo = {'talk'}");
    run(500);
    const PatientBadge& badge = dynamic_cast<const PatientBadge&>(*level().balloonLayer().children().back());
    ASSERT_EQ(badge.owner(), &patient);
    const Rect rested = *badge.balloonBounds();
    const auto face = [&] { return level().screenBoundsOf(hero().faceBounds()); };
    // Puts the middle of the heroine's face exactly on the middle of the resting balloon, the
    // worst overlap there can be, and leaves her there so that the balloon has to give way.
    hero().position += level().toLocal(rested.center()) - level().toLocal(face().center());
    run(500);
    const Rect slid = *badge.balloonBounds();
    EXPECT_LT(slid.sharedArea(face()), 0.2 * face().width * face().height);
    const Vec2 head = level().screenBoundsOf(patient.faceBounds()).center();
    EXPECT_LT(std::abs(slid.center().x - head.x), slid.width) << "it still points at its owner";
    // The reach promises every place the balloon may take, so it must hold both the resting and
    // the slid position. It is grown by one unit to allow for rounding, and two opposite corners
    // are enough for an upright box.
    const Rect reach = badge.balloonReach()->grown(1);
    for (const Rect& lain : {rested, slid}) {
        EXPECT_TRUE(reach.contains(lain.topLeft()) && reach.contains({lain.right(), lain.bottom()}))
            << "what keeps clear of it knows where it may go";
    }

    hero().position = {300, 1300};
    run(500);
    EXPECT_LT(math::distance(badge.balloonBounds()->center(), rested.center()), 1)
        << "once she has gone, it comes back over its owner's head";
}

TEST_F(VisitTest, ASpeechBalloonRisesOnALongerTipOverAFreeStationJustAboveItsSpeaker) {
    startShift();
    const GameNode& room = *hero().parent();
    Object& bed = object("bed");
    hero().position = {1100, 1300};
    // A low bed stands just above the heroine's head, where a balloon that only slides aside still lies over it.
    bed.setScale(0.6);
    const Vec2 head = hero().toGlobal(hero().headTop());
    const Rect bedBox = bed.screenBounds();
    // Sets the lower edge of the bed 40 units above her head. With the head at y = 800 and a bed
    // 120 high, the centre goes to 800 - 40 - 60 = 700 and the box reaches from 640 to 760. The
    // height is read after scaling, so it is the small bed's.
    bed.position += room.toLocal({head.x, head.y - 40 - bedBox.height / 2}) - room.toLocal(bedBox.center());
    const auto line = [&] {
        BalloonDialog& balloon = hero().balloons.showMessageDialog({{"text", "A long line that spreads out wide."}});
        run(300);
        // The balloon's own origin, taken to the screen, serves as the end of its tip. With the
        // body beside it the test can tell a balloon that has risen on a longer tip from one that
        // has moved away as a whole.
        const std::pair shown(balloon.bodyOnScreen(), balloon.toGlobal({}));
        balloon.onHide();
        run(300);
        return shown;
    };
    const auto hiddenShare = [&](const Rect& box) {
        const Rect free = bed.screenBounds();
        return box.sharedArea(free) / (free.width * free.height);
    };
    // While the bed takes no taps and nobody waits for it, it is only part of the room.
    bed.clickable = false;
    const Rect first = line().first;
    ASSERT_GT(hiddenShare(first), 0.2) << "while nobody waits, it stands over its speaker";

    bed.clickable = true;
    admit("todo = {'talk'}");
    const auto [body, tipEnd] = line();
    EXPECT_LT(hiddenShare(body), 0.2);
    // As y grows downwards, this puts the whole new balloon above the top edge of the earlier one,
    // which shows that it went up and not sideways.
    EXPECT_LT(body.bottom(), first.y) << "it rises over the bed";
    EXPECT_LT(std::abs(tipEnd.x - head.x), 100) << "and its tip still ends over her head";
    EXPECT_NEAR(tipEnd.y, head.y, 40);
}

TEST_F(VisitTest, AfterTheWardTheTeacherTeachesEachCookerOnceAndTheTopUpUntilItIsDone) {
    // The kitchen's own pictures, with its products on the tray.
    startShift(R"(
        levelDesc.section = "kitchen"
        levelDesc.overrides = {
            seat = {image = "stool"}, bed = {image = "table1"}, shower = {image = "stool"}, sofa = {image = "stool"},
            pill1 = {image = "button#bread"}, pill2 = {image = "button#cheese"},
        }
        levelDesc.treatments.soup = {station = "bed", products = {"#soup.ready"}, duration = 400}
        levelDesc.treatments.pie = {station = "bed", products = {"#pie.ready"}, duration = 400}
        levelDesc.treatments.apple = {station = "bed", products = {"#apple"}, duration = 400}
        levelDesc.triggers[1].todo = {"soup", "pie", "apple"}
        levelDesc.extraObjects = {
            {name = "stove", class = "Cooker", image = "stove", x = 900, y = 500, button1 = "pot"},
            {name = "pot", class = "IngredientButton", image = "button#soup.ready", x = 900, y = 400, workPos = {x = 900, y = 900}, deactivateOnWorkFinish = true, prepareDuration = 1000},
            {name = "soup", class = "IngredientButton", image = "button#soup", x = 700, y = 450, workPos = {x = 700, y = 900}, notifyObjectId = "stove"},
            {name = "oven", class = "Cooker", image = "oven", x = 1300, y = 500, button1 = "tin"},
            {name = "tin", class = "IngredientButton", image = "button#pie.ready", x = 1300, y = 400, workPos = {x = 1300, y = 900}, deactivateOnWorkFinish = true, prepareDuration = 1000},
            {name = "pie", class = "IngredientButton", image = "button#pie", x = 1100, y = 450, workPos = {x = 1100, y = 900}, notifyObjectId = "oven"},
            {name = "apple", class = "IngredientButton", image = "button#apple", x = 500, y = 1100, usesStock = true, maxStock = 4},
            {name = "crate", class = "InstantIngredientButton", image = "apple_crate", x = 350, y = 1200, notifyObjectId = "apple", worth = 2},
        }
    )");
    // The last argument is false here, and the teacher passes over the lessons on selecting and
    // placing. With the default, the first lesson for a new patient is TEACH_SELECT.
    level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level(), false);
    const auto lesson = [&] {
        run(300);
        std::string line;
        scene().forEachDescendant<Label>([&](const Label& label) {
            if (label.textId().starts_with("TEACH_") && label.parent()->scale.x > 0) line = label.textId();
        });
        const GameNode* target = game.hints.arrowTarget(Teacher::arrowId);
        return std::pair(target ? target->name : "", line);
    };
    using Lesson = std::pair<std::string, std::string>;

    // Serves what the cooker has made and leaves the bed clean, since the next patient could not
    // be sent to a used one. Left out, whenReady is a pair of empty strings, meaning that no
    // lesson may be showing once the food is ready.
    const auto serveAndTidy = [&](Patient& patient, std::string_view made, const Lesson& whenReady = {}) {
        ASSERT_TRUE(
            runUntil([&] { return object<IngredientButton>(made).state() == IngredientButton::State::Available; }));
        EXPECT_EQ(lesson(), whenReady);
        workAt(object(made));
        workAt(patient);
        ASSERT_TRUE(runUntil([&] { return patient.state() == State::Paying; }, 10'000));
        workAt(object("register"));
        workAt(object("bed"));
    };

    Patient& hungry = admit("todo = {'soup'}");
    EXPECT_EQ(lesson(), Lesson("soup", "TEACH_COOK")) << "placing was taught in the ward: cooking can start at once";
    send(hungry, "bed");
    EXPECT_EQ(lesson(), Lesson("soup", "TEACH_COOK"));
    tap(object("soup"));
    EXPECT_EQ(lesson(), Lesson("", "")) << "while the cook goes to put it on";
    // The tap was on soup, but it is pot that starts preparing: soup names the stove as the object
    // to notify, and the stove names pot as its button. After its 1000 ms of preparation the pot
    // becomes Available.
    ASSERT_TRUE(runUntil([&] { return object<IngredientButton>("pot").state() == IngredientButton::State::Prepare; }));
    EXPECT_EQ(lesson(), Lesson("pot", "TEACH_FETCH_COOKED")) << "what is on the stove takes another tap";
    serveAndTidy(hungry, "pot", Lesson("pot", "TEACH_FETCH_COOKED"));

    Patient& sweetTooth = admit("todo = {'pie'}");
    send(sweetTooth, "bed");
    EXPECT_EQ(lesson(), Lesson("pie", "TEACH_COOK")) << "the oven is not the stove";
    tap(object("pie"));
    serveAndTidy(sweetTooth, "tin");  // Fetching from a cooker was learnt at the stove.
    Patient& secondHelping = admit("todo = {'soup'}");
    send(secondHelping, "bed");
    EXPECT_EQ(lesson(), Lesson("", "")) << "the stove was learnt";
    tap(object("soup"));
    serveAndTidy(secondHelping, "pot");

    Patient& peckish = admit("todo = {'apple'}");
    // An apple with no stock cannot be fetched, so the lesson goes to the crate, which refills it.
    // The stock is emptied again later to show that the lesson does not return.
    object("apple").setStock(0);
    send(peckish, "bed");
    EXPECT_EQ(lesson(), Lesson("crate", "TEACH_TOP_UP"));
    tap(object("crate"));
    EXPECT_EQ(lesson(), Lesson("", ""));
    object("apple").setStock(0);
    EXPECT_EQ(lesson(), Lesson("", "")) << "topping up was learnt";
}

TEST_F(VisitTest, AfterTheWardTheTeacherTellsWhatThePlusOnAProductInTheMakingMeans) {
    startShift(R"(
        levelDesc.section = "kitchen"
        levelDesc.overrides = {
            seat = {image = "stool"}, bed = {image = "table1"}, shower = {image = "stool"}, sofa = {image = "stool"},
            pill1 = {image = "button#bread", ingredientName = "#bread"},
            pill2 = {image = "button#cheese", ingredientName = "#cheese"},
        }
        levelDesc.productSettings = {["#bread#cheese"] = {}}
        levelDesc.treatments.sandwich = {station = "bed", products = {"#bread#cheese"}, duration = 400}
        levelDesc.triggers[1].todo = {"sandwich"}
    )");
    level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level(), false);
    const auto lesson = [&] {
        run(300);
        const GameNode* target = game.hints.arrowTarget(Teacher::arrowId);
        return target ? target->name : "";
    };

    Patient& hungry = admit("todo = {'sandwich'}");
    EXPECT_EQ(lesson(), "pill1") << "as soon as the balloon shows it, what to start it with";
    send(hungry, "bed");
    EXPECT_EQ(lesson(), "pill1");
    tap(object("pill1"));
    // A composed product is named by its parts in sequence, so "#bread" on the tray is the first
    // half of "#bread#cheese". The next arrow depends on this half-finished state, so the test
    // waits for it.
    ASSERT_TRUE(runUntil([&] { return level().getTray(hero())->getCurrentIngredients() == "#bread"; }));
    EXPECT_EQ(lesson(), "pill2") << "the + on the tray waits for what goes with it";
    tap(object("pill2"));
    EXPECT_EQ(lesson(), "");
    ASSERT_TRUE(runQueueOf(hero()));
    // Clears the finished product and starts another with the bread. The tray is back in the state
    // that brought up the second arrow before, so its absence now can come only from the lesson
    // having been learnt.
    level().getTray(hero())->clearCurrentIngredients();
    tap(object("pill1"));
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_EQ(lesson(), "") << "it was learnt";
}

// Leaves the first two patients without help on purpose, to see whose hearts wear as the lesson
// passes from one to the other. A third then shows which balloon is explained first when several
// things are new.
TEST_F(VisitTest, TheTeacherExplainsNewBalloonsAndHoldsTheHeartsOfThoseNotBeingTaught) {
    startShift("levelDesc.treatments.drip = {station = 'bed', minigame = 'AdjustDrip'}");
    level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level());
    const auto lessonOn = [&](const Patient& patient) {
        run(300);
        const GameNode* target = game.hints.arrowTarget(Teacher::arrowId);
        return target == &patient;
    };

    const Handle<Patient> first = admit("todo = {'talk'}");
    send(*first, "bed");
    const Handle<Patient> second = admit("todo = {'talk'}");
    ASSERT_TRUE(lessonOn(*first)) << "how to treat";
    EXPECT_TRUE(level().isTeaching) << "which holds the clock of the day's challenge";
    // Enough time for one heart in the bed. The count drops for the patient under the arrow and
    // stays at three for the other, although both wait equally long.
    run(9100);
    EXPECT_EQ(first->hearts.count, 2) << "the one being taught still wears";
    EXPECT_EQ(second->hearts.count, 3);
    // The first patient is left to give up. The two remaining hearts take about 18 seconds, so 30
    // seconds also leave time for the walk out.
    ASSERT_TRUE(runUntil([&] { return !first; }, 30'000));
    EXPECT_EQ(second->hearts.count, 3);
    ASSERT_TRUE(lessonOn(*second)) << "with nobody else to teach, the lesson is about them";
    run(9100);
    EXPECT_EQ(second->hearts.count, 2) << "so a shift in which nobody is helped still ends";
    ASSERT_TRUE(runUntil([&] { return !second; }, 30'000));

    Patient& third = admit("todo = {'drip', 'talk'}");
    const auto lineOf = [&] {
        run(300);
        std::string line;
        scene().forEachDescendant<Label>([&](const Label& label) {
            if (label.textId().starts_with("TEACH_") && label.parent()->scale.x > 0) line = label.textId();
        });
        return line;
    };
    EXPECT_EQ(lineOf(), "TEACH_DRIP") << "a mini-game's balloon, before it has been played";
    EXPECT_TRUE(lessonOn(third));
    game.player().markTutorialSeen("AdjustDrip");
    // Seeing the mini-game's tutorial ends its lesson, and marking placing as done removes the
    // next candidate. What remains to be explained is the second need in the balloon.
    game.hints.successfulSequence("place patients");
    EXPECT_EQ(lineOf(), "TEACH_MORE") << "the +1 of a second need";
}

TEST_F(VisitTest, WhileTheFirstDayTeachesSomebodyElseThoseWhoWaitAnywhereKeepTheirHeartsAlsoBetweenTheLessons) {
    startShift(R"(levelDesc.treatments.chat = {station = "counter", workIcon = "treatment#clipboard", duration = 1000}
                  levelDesc.treatments.pill = {station = "bed", products = {"#pill1"}, duration = 400}
                  levelDesc.triggers[1].todo = {"pill", "chat"})");
    level().levelScene().add<Teacher>({{"layer", Scene::hudLayer}}, level());
    // Treating counts as learnt from the start. Otherwise the patient already placed at the desk
    // could become the subject of a lesson, and the test needs her as the one who is not being
    // taught.
    game.hints.successfulSequence("treat patients");
    const auto lessonOn = [&](const GameNode& target) {
        run(300);
        return game.hints.arrowTarget(Teacher::arrowId) == &target;
    };

    Patient& waiting = admit("todo = {'chat'}");
    ASSERT_EQ(waiting.state(), State::Placed) << "at the desk, waiting for the heroine";
    Patient& taught = admit("todo = {'pill'}");
    ASSERT_TRUE(lessonOn(taught));
    // A copy of both the count and the wear. Wear changes long before a whole heart is lost, so
    // comparing it exactly also reveals a short leak between two lessons.
    const Hearts before = waiting.hearts;
    run(9100);
    EXPECT_EQ(taught.hearts.count, 2) << "the one being taught wears";
    tap(taught);
    tap(object("bed"));
    ASSERT_TRUE(runUntil([&] { return taught.state() == State::Placed; }));
    ASSERT_TRUE(lessonOn(object("pill1")));
    workAt(object("pill1"));
    ASSERT_TRUE(lessonOn(taught)) << "to bring it over";
    workAt(taught);
    ASSERT_TRUE(runUntil([&] { return taught.state() == State::Paying; }));
    ASSERT_TRUE(lessonOn(object("register")));
    workAt(object("register"));
    ASSERT_TRUE(lessonOn(object("bed")));
    workAt(object("bed"));
    EXPECT_EQ(waiting.hearts.count, before.count);
    EXPECT_EQ(waiting.hearts.wear, before.wear) << "not even on the walks between the lessons";

    run(300);
    ASSERT_EQ(game.hints.arrowTarget(Teacher::arrowId), nullptr) << "nothing more to teach";
    // Proves that the hearts were held and not broken: with no lesson left, a single second is
    // enough for the wear to move on.
    run(1000);
    EXPECT_GT(waiting.hearts.wear, before.wear);
}

// The level has no register, and its seat lets patients appear on it directly, so arrive is enough
// and no walk in is needed. The visit must still be counted as served when the treatment ends.
TEST_F(VisitTest, WithoutARegisterAPatientPaysOnLeaving) {
    startShift("levelDesc.overrides = {register = false, seat = {patientsAppear = true}}");
    Patient& patient = arrive("todo = {'wash'}");
    EXPECT_EQ(patient.station(), &object("seat"));
    send(patient, "shower");
    // The station's picture shows whether it is in use: frame 1 while the patient washes, and 0
    // again once the 3100 ms have passed and the place is free.
    EXPECT_EQ(object("shower").frame, 1);
    run(3100);
    EXPECT_EQ(object("shower").frame, 0);
    EXPECT_EQ(shift().result().served, 1);
}

TEST_F(VisitTest, TheEntertainerAndTheCleanerGoInTheHeroinesPlace) {
    startShift(R"(levelDesc.extraObjects = {
        {class = "CleanerEntertainerRestocker", traits = "entertainer", helperType = "entertainer", x = 1000, y = 1300, waitPosition = {1000, 1300}},
        {class = "CleanerEntertainerRestocker", traits = "cleaner", x = 1200, y = 1300, waitPosition = {1200, 1300}},
    })");
    Patient& patient = admit("todo = {'talk'}, hearts = 2");
    tap(patient);
    // Tapping the entertainer takes the selection away from the patient. The next tap on the
    // patient is then an order for the entertainer, not a new selection, and it brings back one
    // heart.
    tap(*level().entertainer);
    EXPECT_FALSE(patient.selected);
    tap(patient);
    runQueueOf(*level().entertainer);
    EXPECT_EQ(patient.hearts.count, 3);

    send(patient, "bed");
    workAt(patient);
    runQueueOf(patient);
    tap(object("bed"));
    // The tap on the used bed has to go to the cleaner, so the heroine's queue stays empty while
    // the bed still gets clean.
    EXPECT_FALSE(tasks().hasTasks(hero()));
    EXPECT_TRUE(runUntil([&] { return !object<Station>("bed").isDirty(); }));
}

TEST_F(VisitTest, APatientSentToAUsedPlaceIsToldThatItNeedsTidyingFirst) {
    startShift();
    Patient& first = admit("todo = {'talk'}");
    send(first, "bed");
    workAt(first);
    runQueueOf(first);
    ASSERT_TRUE(object<Station>("bed").isDirty());
    Patient& next = admit("todo = {'talk'}");
    run(1000);
    // Looks the message up by its key and compares the shown text, so the test does not depend on
    // the wording or the language.
    const auto saysSo = [&] {
        bool found = false;
        level().floaterLayer().forEachDescendant<Label>(
            [&](const Label& label) { found |= label.text() == game.texts().getText("STATION_TIDY_FIRST"); });
        return found;
    };
    tap(next);
    tap(object("bed"));
    EXPECT_TRUE(saysSo());
    EXPECT_NE(next.station(), &object("bed"));
    // One tap has two results here: the patient is refused with a message, and the heroine gets
    // the cleaning job. Tapping again must not add the same job a second time.
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 1u) << "the tap still sends the heroine to tidy it";
    tap(object("bed"));
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 1u);
}

TEST_F(VisitTest, AVisitorWhoCallsAsTheLastPatientLeavesKeepsTheShiftOpenAWhileLonger) {
    // The added line comes after the visit's own settings and replaces the whole list of triggers.
    // One patient is left, so the sofa's visitor is all that can keep the shift open once that
    // patient has gone.
    startShift(std::string(sofaVisit) + "\nlevelDesc.triggers = {{delay = 0, x = 300, todo = {'#pill1'}}}");
    run(10'000);
    const Handle<Patient> patient = level().patients().at(0);
    patient->leaveRoom(2, 0);
    ASSERT_TRUE(runUntil([&] { return !patient; }, 4000));
    run(5000);
    EXPECT_TRUE(level().isPlaying) << "the visitor on the sofa still calls";
    // The visitor does not wait for ever. With the 5000 ms before, 9100 ms more without a tap on
    // the sofa let the shift finish.
    run(9100);
    EXPECT_EQ(level().phase(), GameLevel::Phase::Finished) << "nobody answered";
}

// Gives two patients and the heroine something to do, starts the visit and skips its scene. The
// skip may hurry the scene but not the rest: the walk and both fetches must still be under way
// afterwards.
TEST_F(VisitTest, WhatThePlayerSetGoingBeforeAVisitGoesOnAtItsOwnPaceThroughItsSkippedScene) {
    startShift(sofaVisit);
    Patient& washed = admit("todo = {'wash'}");
    Patient& talked = admit("todo = {'talk'}");
    run(1000);
    tap(washed);
    tap(object("shower"));
    run(1500);
    tap(talked);
    tap(object("bed"));
    tap(object("pill1"));
    tap(object("pill2"));
    tap(object("sofa"));
    run(300);
    ASSERT_TRUE(level().isStoryMode());
    tap(level().levelScene().storyMode().skip());
    ASSERT_TRUE(runUntil([&] { return !level().isStoryMode(); }));
    // The event asks for two animations, so one scene that has ended, even by skipping, is a
    // progress of 1 / 2.
    EXPECT_EQ(dynamic_cast<AnimationsEvent&>(*level().event).getProgress(), 0.5);
    EXPECT_EQ(tasks().tasksOf(hero()).size(), 2u) << "the queued work is still to be walked to";
    EXPECT_EQ(talked.state(), State::Approaching);

    ASSERT_TRUE(runQueueOf(hero()));
    ASSERT_TRUE(runQueueOf(talked));
    EXPECT_EQ(level().requireTray(&hero()).products().size(), 2u);
    // The comparison relies on the order of the State values. The washed patient had a head start
    // and may already be past Placed, which is just as good here.
    EXPECT_GE(washed.state(), State::Placed);
    EXPECT_EQ(talked.state(), State::Placed);
}

TEST_F(VisitTest, AVisitLeavesTheRoomInViewAndKeepsTheTapsQueuedBeforeItsLinesForAfterIt) {
    startShift(sofaVisit);
    Patient& talked = admit("todo = {'talk'}");
    // Puts one product on the tray beforehand, so that the later tap on its first place has
    // something it could wrongly act on, and the final count of two is this one plus the one
    // queued during the visit.
    workAt(object("pill2"));
    run(1000);
    tap(object("sofa"));
    run(1500);
    ASSERT_TRUE(level().isStoryMode());
    EXPECT_EQ(level().levelScene().storyMode().bars(), 0) << "no letterbox drops over the room";
    ASSERT_TRUE(talked.order());
    EXPECT_TRUE(talked.order()->visible) << "the balloons stay in view";

    tap(talked);
    tap(object("bed"));
    tap(object("pill1"));
    run(300);
    EXPECT_EQ(talked.state(), State::Approaching) << "a patient may be sent meanwhile";
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 1u) << "and the heroine's work queued";

    // A press on the room that is still down when her line comes up was not meant for the line, nor now for the room.
    press(object("pill2").screenBounds().center());
    Handle<BalloonDialog> line;
    ASSERT_TRUE(runUntil([&] {
        scene().forEachDescendant<BalloonDialog>([&](BalloonDialog& balloon) { line = balloon; });
        return static_cast<bool>(line);
    }));
    run(300);
    // The press began before the line appeared and ends on top of it. It may neither read the line
    // on nor give the heroine a second job, so the count stays at one and the line does not hide.
    release(object("pill2").screenBounds().center());
    run(300);
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 1u);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->isHiding());

    // While the line waits to be read, a tap on the room's things or on the tray only moves the story on.
    tap(object("pill2"));
    run(300);
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 1u);
    // The line may have finished hiding and been removed within the 300 ms, so an empty Handle
    // counts as read just like one that is still closing.
    EXPECT_TRUE(!line || line->isHiding());
    ASSERT_TRUE(runUntil([&] { return tasks().wantsClick(); }));
    const Tray& tray = level().requireTray(&hero());
    tap(tray.placeCenter(0));
    run(300);
    EXPECT_EQ(tray.products().size(), 1u);
    const auto& visits = dynamic_cast<AnimationsEvent&>(*level().event);
    ASSERT_TRUE(runUntil([&] { return visits.getProgress() == 0.5; }));
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 1u);
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_EQ(level().requireTray(&hero()).products().size(), 2u);
}

TEST_F(VisitTest, TapsOnTheRoomInTheBeatInWhichALineComesUpAreTakenUpAfterTheVisit) {
    startShift(sofaVisit);
    Patient& talked = admit("todo = {'talk'}");
    // Leaves out balloons that are already closing, since the old and the new line can be on
    // screen together for a moment. An empty Handle means that no line is waiting to be read.
    const auto lineShown = [&] {
        Handle<BalloonDialog> shown;
        scene().forEachDescendant<BalloonDialog>([&](BalloonDialog& balloon) {
            if (!balloon.isHiding()) shown = balloon;
        });
        return shown;
    };
    run(1000);
    tap(object("sofa"));
    // The player is still busy in the room as the first line comes up: the taps go on as before, for after the visit.
    ASSERT_TRUE(runUntil([&] { return level().isStoryMode() && math::distance(hero().position, {1300, 1250}) < 150; }));
    tap(talked);
    tap(object("bed"));
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(lineShown()); }));
    const Handle<BalloonDialog> first = lineShown();
    run(100);
    // This tap comes 100 ms after the line and the next one 250 ms after it, too soon to be an
    // answer to it. Both become work for after the visit, which makes the two tasks expected
    // below.
    tap(object("pill1"));
    run(150);
    tap(object("pill2"));
    run(100);
    EXPECT_TRUE(first && !first->isHiding()) << "the line waits to be read";
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 2u);

    // Once the player has had time to see it, a tap on the room reads the line on; so does one made just as the next
    // line comes up when the one before was read.
    run(600);
    tap(object("pill1"));
    ASSERT_TRUE(runUntil([&] { return !first || first->isHiding(); }));
    ASSERT_TRUE(runUntil([&] { return lineShown() && lineShown() != first; }));
    // The same 100 ms as after the first line, but with the opposite result. The player has just
    // read a line on and is following the story, so this tap reads the second one too and adds no
    // work.
    run(100);
    tap(object("pill1"));
    run(300);
    EXPECT_TRUE(!lineShown()) << "the second line is read";
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 2u);

    const auto& visits = dynamic_cast<AnimationsEvent&>(*level().event);
    ASSERT_TRUE(runUntil([&] { return visits.getProgress() == 0.5; }));
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_EQ(level().requireTray(&hero()).products().size(), 2u);
    EXPECT_EQ(talked.state(), State::Placed);
}

TEST_F(VisitTest, TheHelpersTickOnALowStationStandsBesideItsSpongeAwayFromTheHelper) {
    startShift(R"(levelDesc.extraObjects = {
        {class = "CleanerEntertainerRestocker", traits = "cleaner", x = 1200, y = 1300, waitPosition = {1200, 1300}},
        {name = "basin", class = "WorkStation", kind = "bed", dirtyAfter = 1, image = "chair_sun", x = 1000, y = 1150,
         workPos = {880, 1150}},
    })");
    Patient& patient = admit("todo = {'talk'}");
    send(patient, "basin");
    workAt(patient);
    runQueueOf(patient);
    ASSERT_TRUE(object<Station>("basin").isDirty());
    tap(object("basin"));
    run(500);

    const Rect sponge = object("basin").overhead()->icon().screenBounds();
    std::vector<Rect> marks;
    level().balloonLayer().forEachDescendant<QueueMarks>([&](QueueMarks& all) {
        for (const GameNode* mark : all.children()) marks.push_back(mark->screenBounds());
    });
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FALSE(marks.front().overlaps(sponge));
    // The basin's working place is at x = 880, to the left of the basin at 1000, so the cleaner
    // works from the left although he waits on the right. The mark therefore has to be in the
    // right half of the sponge or beyond it.
    EXPECT_GE(marks.front().x, sponge.center().x) << "the cleaner comes from the left";
}

TEST_F(VisitTest, TheQueueMarksOfNeighbouringSuppliesNeitherTouchNorLeaveTheirSupply) {
    // Three tools side by side, as on the ward's table, and the heroine sent to them five times.
    startShift(R"(levelDesc.extraObjects = {
        {name = "thermo", class = "IngredientButton", image = "button#thermo", x = 982, y = 1126},
        {name = "gauge", class = "IngredientButton", image = "button#bloodpressure", x = 1110, y = 1126},
        {name = "cream", class = "IngredientButton", image = "button#cream", x = 1238, y = 1126},
    })");
    const std::vector<std::string_view> sentTo{"thermo", "gauge", "gauge", "cream", "cream"};
    // The taps on one tool are listed next to each other, and the check below pairs marks[i] with
    // sentTo[i]. It relies on the marks coming out in this order.
    for (const std::string_view tool : sentTo) tap(object(tool));
    run(300);

    std::vector<Rect> marks;
    level().balloonLayer().forEachDescendant<QueueMarks>([&](QueueMarks& all) {
        for (const GameNode* mark : all.children()) marks.push_back(mark->screenBounds());
    });
    ASSERT_EQ(marks.size(), sentTo.size());
    for (std::size_t one = 0; one < marks.size(); ++one) {
        const Rect tool = object(sentTo[one]).screenBounds();
        EXPECT_TRUE(marks[one].center().x > tool.x && marks[one].center().x < tool.right()) << sentTo[one];
        // Starting from one + 1 compares each pair once and no mark with itself, which makes 10
        // comparisons for five marks.
        for (std::size_t other = one + 1; other < marks.size(); ++other) {
            EXPECT_FALSE(marks[one].overlaps(marks[other])) << one + 1 << " and " << other + 1;
        }
    }
}

TEST_F(VisitTest, QueueMarksStayOutFromUnderTheScoreBar) {
    startShift(R"(levelDesc.extraObjects = {
        {name = "thermo", class = "IngredientButton", image = "button#thermo", x = 982, y = 1126},
    })");
    run(500);
    std::vector<Rect> panels;
    for (const Sight& part : clearView::neededOnScreen(level(), clearView::scoreBar)) panels.push_back(part.box);
    ASSERT_FALSE(panels.empty());
    // The tool moved up until its top is just under the middle of the bar, where its marks would start.
    Object& tool = object("thermo");
    // The score bar consists of several panels, and the widest one is taken as the bar itself. The
    // check for an empty list above is needed because the largest element of nothing cannot be
    // read.
    const Rect& bar = *std::ranges::max_element(panels, {}, &Rect::width);
    const Vec2 under = level().toLocal({bar.center().x, bar.bottom() - 10});
    // Moves the tool by the distance between its head and the chosen point, which lies 10 units
    // above the lower edge of the bar. Marks placed there as usual would be hidden by it.
    tool.position += under - tool.headPosition();
    for (int times = 0; times < 3; ++times) tap(tool);
    run(300);

    std::vector<Rect> marks;
    level().balloonLayer().forEachDescendant<QueueMarks>([&](QueueMarks& all) {
        for (const GameNode* mark : all.children()) marks.push_back(mark->screenBounds());
    });
    ASSERT_EQ(marks.size(), 3u);
    for (std::size_t one = 0; one < marks.size(); ++one) {
        for (const Rect& panel : panels) EXPECT_FALSE(marks[one].overlaps(panel)) << one + 1;
        for (std::size_t other = one + 1; other < marks.size(); ++other) {
            EXPECT_FALSE(marks[one].overlaps(marks[other])) << one + 1 << " and " << other + 1;
        }
    }
}

TEST_F(VisitTest, NoTwoQueueMarksShowTheSameNumberWhileOnePopsAway) {
    startShift(R"(levelDesc.extraObjects = {
        {name = "thermo", class = "IngredientButton", image = "button#thermo", x = 982, y = 1126},
        {name = "gauge", class = "IngredientButton", image = "button#bloodpressure", x = 1238, y = 1126},
    })");
    tap(object("thermo"));
    tap(object("gauge"));
    const auto shownNumbers = [&] {
        std::vector<std::string> numbers;
        // Counts numbers that are visible and sit inside a QueueMarks node, so labels of other
        // things in the same layer do not mix in.
        level().balloonLayer().forEachDescendant<Label>([&](const Label& number) {
            if (number.isShown() && number.ancestor<QueueMarks>()) numbers.push_back(number.text());
        });
        return numbers;
    };
    run(300);
    ASSERT_THAT(shownNumbers(), testing::UnorderedElementsAre("1", "2"));
    // From the first tool's work through its mark's going.
    ASSERT_TRUE(runUntil([&] {
        // The condition is also the test: it is evaluated again and again while time runs, so two
        // equal numbers fail it even if they appear for a moment. A set drops duplicates, and its
        // size then falls below the list's.
        const std::vector<std::string> numbers = shownNumbers();
        EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), numbers.size()) << testing::PrintToString(numbers);
        // Counts the mark nodes and not the visible numbers, so a mark that is still popping away
        // keeps the wait going. When one is left, the second tool's number must have gone from 2
        // to 1.
        std::size_t marks = 0;
        level().balloonLayer().forEachDescendant<QueueMarks>([&](QueueMarks& all) { marks += all.children().size(); });
        return marks == 1;
    }));
    EXPECT_THAT(shownNumbers(), testing::ElementsAre("1"));
}

TEST_F(VisitTest, EscapeAndALostFocusPauseTheShift) {
    startShift();
    pressKey(Key::Escape);
    run(1000);
    // A whole second was run, yet the shift has counted less than 50 ms, so the clock stopped
    // almost as soon as the key was pressed.
    EXPECT_LT(level().shiftTime(), 50);
    pressKey(Key::Escape);
    run(1000);
    EXPECT_TRUE(level().isClockRunning());

    scene().onFocusLost();
    run(500);
    // Restarting builds a new level, so the old one is kept as a Handle and the test waits for it
    // to go. Asking isPlaying earlier could get its answer from the level that is about to
    // disappear.
    const Handle<GameLevel> before = level();
    tap(scene().child("restart"));
    run(500);
    tap(scene().topDialog()->child("button_yes"));
    ASSERT_TRUE(runUntil([&] { return !before; }));
    EXPECT_TRUE(level().isPlaying);
}

TEST_F(VisitTest, APressWhereAWalkingPatientWasDrawnAMomentAgoFindsHimAheadOfWhatIsBehindButNotOffHisFigure) {
    startShift();
    Patient& patient = admit("todo = {'pills'}");
    // Two walks in a row with the same x: down to 1300 first, then up to 700. Once he is above
    // 1150 he is well into the second one and moves straight up, so his box shifts in y alone.
    for (const double y : {1300, 700}) {
        patient.addTask({{"class", "WalkToTask"}, {"target", Table{{"x", 1000}, {"y", y}}}, {"ignoreBlocking", true}});
    }
    ASSERT_TRUE(runUntil([&] { return patient.position.y < 1150; }));
    const Rect before = patient.screenBounds();
    run(60);
    ASSERT_TRUE(patient.isWalking());
    ASSERT_LT(std::abs(patient.screenBounds().x - before.x), 1) << "he walks straight up";
    // Where his legs and the corner of his box were drawn a moment ago; he has walked on since.
    const Vec2 feet{before.center().x, before.bottom() - 12}, corner{before.x + 2, before.bottom() - 12};
    // Neither point may lie in his present figure. A hit on him can then come only from where he
    // was drawn shortly before.
    ASSERT_FALSE(patient.isInside(feet) || patient.isInside(corner));
    EXPECT_EQ(level().pick(feet), &patient) << "on the floor";
    // A place drawn behind him, however near its foot comes to the point.
    Object& sofa = object("sofa");
    // The exchange lowers the sofa's floor and keeps the old value, which is put back below.
    // Lowered like this it counts as standing behind him, so at his feet he wins, while at the
    // empty corner of his box the sofa does.
    const double sofaFloor = std::exchange(sofa.floor, -200);
    sofa.position = level().toLocal(feet) + Vec2{0, 5};
    EXPECT_EQ(level().pick(feet), &patient) << "on a place behind him";
    sofa.position = level().toLocal(corner) + Vec2{0, 5};
    EXPECT_EQ(level().pick(corner), &sofa) << "on a place beside his figure";
    sofa.position = {1200, 800};
    sofa.floor = sofaFloor;
    // Somebody else who takes taps and stands there now, as a courier does, is the one meant.
    Character& courier = hero();
    // The heroine plays the other character: she is moved so that the point falls on her figure,
    // and made clickable for the moment. Both values are restored, as the last check needs that
    // spot empty.
    const Vec2 stood = std::exchange(courier.position, level().toLocal(feet) + Vec2{0, 40});
    const bool tapped = std::exchange(courier.clickable, true);
    ASSERT_TRUE(courier.isInside(feet));
    EXPECT_EQ(level().pick(feet), &courier) << "on somebody who stands there";
    courier.position = stood;
    courier.clickable = tapped;

    run(1000);
    EXPECT_NE(level().pick(feet), &patient) << "long after, the floor there is only floor";
}

// Here the dialog is still fading after 150 ms and the tap goes through all the same. A mini-game
// that has ended holds such taps back, but after a pause the player is waiting to act.
TEST_F(VisitTest, TapsJustAfterResumingFromThePauseReachTheRoom) {
    startShift();
    pressKey(Key::Escape);
    run(500);
    tap(scene().child("resume"));
    run(150);
    EXPECT_TRUE(level().isClockRunning());
    tap(object("pill1"));
    EXPECT_EQ(tasks().tasksOf<WorkTask>(hero()).size(), 1U) << "the tap made as the dialog fades";
}

using WardVisitTest = LevelTest;

TEST_F(WardVisitTest, TheHeartsOfThoseWhoComeInShowOnceTheyStepOutFromBehindTheEntranceWall) {
    openQuietLevel("ward_2");
    level().shiftStart();
    const Handle<Patient> patient = dynamic_cast<Patient&>(*level().spawner.spawnPatient(table("{}")));
    const auto badge = [&]() -> const GameNode* {
        for (const GameNode* node : level().balloonLayer().children()) {
            if (dynamic_cast<const PatientBadge*>(node)) return node;
        }
        return nullptr;
    };
    bool wasBehind = false, isShown = false;
    // Checks the rule at every step of the walk in: while the patient is behind the wall, a badge
    // that exists must be fully transparent. The wait ends when he is clear of it and the badge is
    // fully visible.
    ASSERT_TRUE(runUntil(
        [&] {
            const bool isBehind = level().isBehindForeground(patient->position);
            wasBehind = wasBehind || isBehind;
            if (isBehind && badge()) {
                EXPECT_EQ(badge()->alpha, 0) << patient->position.x;
            }
            isShown = !isBehind && badge() && badge()->alpha == 1;
            return isShown;
        },
        10'000));
    // Makes sure that he really was behind the wall at some time. Otherwise the check on the
    // hidden badge would never have run and the test would prove nothing.
    EXPECT_TRUE(wasBehind);
}

TEST_F(WardVisitTest, ABalloonBelowAFaceThatWouldLieOnTheHeartsOfThoseInFrontGoesOverTheHead) {
    // A boy waits in the second treatment chair to be seen, with those in the waiting chairs in front of him on either
    // side: below his face his balloon would lie on both their rows of hearts, however it slid.
    openQuietLevel("ward_2");
    level().shiftStart();
    const auto seat = [&](const std::string& traits, std::string_view place) -> Patient& {
        auto& patient = dynamic_cast<Patient&>(
            *level().spawner.spawnPatient(table("{traits = '" + traits + "', todo = {'bandage'}}")));
        // The new patient would start walking in by himself. Cancelling his tasks before placing
        // him keeps those walks from taking him out of the chair again.
        tasks().cancelAllTasksFor(patient);
        object<Station>(place).place(patient);
        return patient;
    };
    const Patient& boy = seat("room1_kid_male", "treatment-chair2");
    std::vector<const Patient*> inFront;
    // The first pair is spelled out because it settles the element type of the list; the braces
    // after it are then enough to build the second.
    for (const auto& [traits, place] :
         {std::pair{"room1_normal_female", "waiting-chair4"}, {"room1_normal_male", "waiting-chair3"}}) {
        inFront.push_back(&seat(traits, place));
    }
    run(800);
    const std::optional<Rect> balloon = boy.badge()->balloonBounds();
    ASSERT_TRUE(balloon);
    for (const Patient* other : inFront) {
        const Rect hearts = *other->badge()->heartsBounds();
        // Sliding aside would not be enough here, as the rows of hearts lie on either side below
        // his face. Not even a sliver may be shared with either row.
        EXPECT_EQ(balloon->sharedArea(hearts), 0) << "the hearts of " << other->name;
    }
    const Rect face = level().screenBoundsOf(boy.faceBounds());
    EXPECT_LT(balloon->bottom(), face.y) << "over his head";
    EXPECT_LT(std::abs(balloon->center().x - face.center().x), balloon->width) << "it still points at him";
}

}  // namespace
}  // namespace cw
