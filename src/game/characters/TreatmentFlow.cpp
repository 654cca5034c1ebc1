/*
 * Carries a patient's need from the worker's task through gesture and mini-game to the timed
 * phase, skipping what the treatment lacks, and then scores it. Each part that ends leads back
 * into continueWith, which picks the next by comparing stages, so the order of the Stage values
 * matters. Until the timed phase, update only watches that the awaited task still exists; from
 * then on it counts the time itself. An autotreatment enters directly at the timed phase.
 */
#include "game/characters/TreatmentFlow.h"

#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/level/Order.h"
#include "game/level/Tray.h"
#include "game/objects/Station.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

/// For handing over a part of what a treatment takes.
constexpr double handOverMs = 400;
constexpr const char* handOverAnimation = "give";

void hold(Character& character, const Treatment::Pose& pose) {
    if (!pose.animation.empty())
        character.playAnimation(pose.animation, {.cycles = endless, .frameTime = pose.frameTime});
}

// The longer axis wins and a tie goes sideways: (2, -5) gives Up, (3, 3) gives Right. Two equal
// points give Right.
Direction facing(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    if (std::abs(way.x) < std::abs(way.y)) return way.y < 0 ? Direction::Up : Direction::Down;
    return way.x < 0 ? Direction::Left : Direction::Right;
}

}  // namespace

// There are three results. With products missing and nothing brought, there is no work. With
// something brought but more still missing, the task is a 400 ms handover and the stage stays as
// it was. Once all is there, the treatment itself begins.
bool TreatmentFlow::startWork(WorkTask& task) {
    const Treatment& treatment = *patient.need();
    Character& worker = task.worker();
    const bool hasBrought = takeProducts(worker);
    // Asked after takeProducts, so that what was just delivered counts.
    const bool isSupplied = patient.missingProducts().empty();
    if (!hasBrought && !isSupplied) return false;

    const Object* place = patient.place();
    // The treatment's own direction goes first, then the place's usual one. A treatment with its
    // own workPos ignores the latter, and the worker turns towards the patient instead.
    const std::optional<Direction> usual = treatment.workPos ? std::nullopt : place->workStyle().direction;
    worker.direction = treatment.animationDirection.value_or(usual.value_or(facing(worker.position, patient.position)));
    if (!isSupplied) {
        task.duration = handOverMs;
        worker.playAnimation(handOverAnimation, {.cycles = 1});
        worker.matchFrameTimeTo(handOverMs);
        return true;
    }
    current = Stage::Work;
    awaited = task;
    // Provisional: a gesture later replaces wasQuick, and a mini-game replaces the hearts.
    outcome = {.hearts = patient.calcValueI("treatmentHearts"),
               .wasQuick = patient.timeWaited() <= patient.calcValue("quickTreatmentDuration")};
    showWork(task);
    if (Station* station = patient.station()) station->onTreatmentStart(task);
    return true;
}

bool TreatmentFlow::takeProducts(Character& worker) {
    GameLevel& level = patient.gameLevel();
    Tray* tray = level.getTray(worker);
    if (!tray || patient.order()->countItemsToDeliver(*tray) == 0) return false;
    // Counted before deliver works on the tray, so the score sees the load as it was brought.
    level.shift().scoring.countDelivery(patient, tray->loadCount());
    patient.order()->deliver(*tray);
    return true;
}

void TreatmentFlow::showWork(WorkTask& task) {
    const Treatment& treatment = *patient.need();
    Character& worker = task.worker();
    // Scales the task and the frames alike: at 0.5, 2000 ms of work takes 1000 and a frame time of
    // 100 becomes 50. A negative frame time stays negative and so keeps its meaning.
    const double pace = worker.calcValue("actorWorkDurationMultiplier", 1);
    task.duration = treatment.duration * pace;
    if (!treatment.work.animation.empty()) {
        const double frameTime = treatment.work.frameTime;
        worker.playAnimation(treatment.work.animation,
                             {.cycles = treatment.animationCycles, .frameTime = frameTime * pace});
        // Without a pace of its own, an animation played once or endlessly is fitted to the task;
        // one with 2 or more cycles keeps the usual pace.
        if (frameTime < 0 && treatment.animationCycles <= 1) worker.matchFrameTimeTo(task.duration);
    }
    hold(patient, treatment.patient);
    patient.playSample(treatment.startTreatmentSound);
    patient.playSample(treatment.workSound);
}

void TreatmentFlow::finishWork(Character& worker) {
    // A handover does not set the stage to Work, so its end starts no further part.
    if (current == Stage::Work) continueWith(worker);
}

void TreatmentFlow::continueWith(Character& worker) {
    const Treatment& treatment = *patient.need();
    // After a gesture the stage is Gesture, so this test fails and the mini-game is next; after
    // the mini-game both tests fail.
    if (current < Stage::Gesture && treatment.hasGestures()) return queueGesture(worker);
    if (current < Stage::Minigame && !treatment.minigame.empty()) return queueMinigame(worker);
    worker.playDefaultAnimation();
    if (worker.pendingWorkTaskWithCount() == 0) worker.direction = Direction::Down;
    if (Station* station = patient.station()) station->onTreatmentFinish();
    // Has to come before startCure, which without a timed phase finishes the need within the same
    // call.
    patient.gameLevel().shift().scoring.scoreChain(patient);
    startCure();
}

void TreatmentFlow::queueGesture(Character& worker) {
    // The callback holds handles because the patient or the worker may be gone by the time the
    // tracing ends.
    Task* task = Game::of(patient).treatmentParts.queueGesture(
        worker, patient, [treated = Handle(patient), helper = Handle(worker)](bool wasQuick) {
            if (!treated || !helper) return;
            TreatmentFlow& flow = treated->treatment;
            flow.outcome.wasQuick = wasQuick;
            flow.continueWith(*helper);
        });
    current = Stage::Gesture;
    // The wait moves on to the new task; left on the finished one, update would take the empty
    // handle for an interruption.
    awaited = task;
}

void TreatmentFlow::queueMinigame(Character& worker) {
    Task* task = Game::of(patient).treatmentParts.queueMinigame(
        worker, patient,
        [treated = Handle(patient), helper = Handle(worker)](int heartsWon, const std::string& verdictId) {
            if (!treated || !helper) return;
            TreatmentFlow& flow = treated->treatment;
            flow.outcome.hearts = heartsWon;
            // A lost game earns no hearts, but the treatment still counts; the points say how the game went.
            flow.outcome.captionId = verdictId;
            flow.continueWith(*helper);
        });
    worker.playDefaultAnimation();
    current = Stage::Minigame;
    awaited = task;
}

void TreatmentFlow::interrupt() {
    current = Stage::None;
    patient.playDefaultAnimation();
    if (Station* station = patient.station()) station->onTreatmentFinish();
}

void TreatmentFlow::startAlone() {
    // No worker takes part, so the hearts are the patient's own and no chain is scored.
    outcome = {.hearts = patient.calcValueI("treatmentHearts")};
    patient.playSample(patient.need()->startTreatmentSound);
    patient.loopSample(patient.need()->workSound);
    startCure();
}

void TreatmentFlow::startCure() {
    const Treatment& treatment = *patient.need();
    cureElapsed = 0;
    // With duration 3000, treatmentDuration 5000 and a place factor of 0.5, an autotreatment takes
    // 4000 ms and any other 2500.
    cureDuration = treatment.cureDuration() * patient.place()->calcValue("treatmentDropTime", 1);
    // Without a timed phase the station hears of no cure, and the need is finished at once.
    if (cureDuration <= 0) return finish();

    current = Stage::Cure;
    patient.playDefaultAnimation();
    hold(patient, treatment.cure);
    patient.playSample(treatment.startCureSound);
    if (Station* station = patient.station()) station->onCureStart(cureDuration);
}

void TreatmentFlow::update(double ms) {
    if (current == Stage::None) return;
    if (current != Stage::Cure) {
        // An empty handle means the task went away without leading on to the next part.
        if (!awaited) interrupt();
        return;
    }
    cureElapsed += ms;
    if (cureElapsed < cureDuration) return;
    patient.stopLoopSample();
    if (Station* station = patient.station()) station->onCureFinish();
    finish();
}

void TreatmentFlow::finish() {
    // Cleared before finishNeed, so that a stage begun from there is not wiped out. Scoring also
    // comes first, while need() is still the treatment just given.
    current = Stage::None;
    patient.playDefaultAnimation();
    patient.gameLevel().shift().scoring.scoreTreatment(patient, *patient.need(), outcome);
    patient.finishNeed();
}

}  // namespace cw
