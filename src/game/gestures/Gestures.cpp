/*
 * Runs the gestures one at a time, each with a fresh `Attempt` and `GestureHint`. Pointer events
 * feed the attempt's trace; `tick` adds the heroine's help to it, updates the hint, animation and
 * sound, and calls `endGesture` at full progress. That begins the next gesture or closes the
 * dialog. `attempt` is empty once the last gesture ends, and `pointer` is set only during a press.
 */
#include "game/gestures/Gestures.h"

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/ParticleEffect.h"
#include "engine/sound/SoundManager.h"
#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/gestures/GestureHint.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

constexpr double patienceMs = 10'000;
/// How long the heroine takes over a whole gesture by herself.
constexpr double helpMs = 2000;
/// The trace counts as moving for this long after its latest progress.
constexpr double followThroughMs = 220;
constexpr double movingFrameMs = 70;
constexpr double restingFrameMs = 600;
constexpr double sparkSpacing = 18;

}  // namespace

Gestures::Gestures(GestureSetup what, Character& who) : setup(std::move(what)), actor(who) {
    doDarkenBackground = false;
}

void Gestures::init(const Table& desc) {
    Dialog::init(desc);
    beginGesture();
}

const Gesture* Gestures::currentGesture() const {
    return gesturesDone < setup.gestures.size() ? &setup.gestures[gesturesDone] : nullptr;
}

void Gestures::layout() {
    if (!actor) return;
    const Character& subject = setup.patient ? *setup.patient : *actor;
    // Clear of the face, which shows how the treatment goes down.
    const Vec2 chest = subject.headPosition() + Vec2{0, 190};
    const Vec2 at = actor->level().toGlobal(setup.gesturePos.value_or(chest));
    // The margin keeps the whole hint on screen: at scale 1 in a view 1280 units wide, x stays
    // between 380 and 900.
    const Vec2 margin = GestureHint::reach * setup.gestureScale, far = engine().unitSize() - margin;
    position = {math::clamp(at.x, margin.x, far.x), math::clamp(at.y, margin.y, far.y)};
}

void Gestures::beginGesture() {
    const Gesture& gesture = *currentGesture();
    attempt = Attempt{GestureTrace(gesture)};
    // A pointer still down from the gesture before starts the new trace without another press.
    if (pointer) attempt->trace.press(*pointer);
    hint = add<GestureHint>({{"scale", setup.gestureScale}}, gesture);

    if (actor) {
        actor->direction = gesture.animDirection.value_or(setup.workDirection.value_or(actor->direction));
        if (!gesture.anim.empty()) actor->playAnimation(gesture.anim, {.cycles = endless});
    }
    if (!setup.patient || gesture.patient.empty()) return;
    setup.patient->playAnimation(gesture.patient, {.cycles = endless});
    // Lets `restPeople` leave alone a patient whom this dialog has not animated.
    isPatientAnimated = true;
}

void Gestures::endGesture() {
    const std::optional<double> limit = currentGesture()->quickGestureDuration;
    // A single gesture that has no limit, exceeds it or gets any help settles the result as not
    // quick for the whole dialog.
    isQuick = isQuick && limit && attempt->time <= *limit && attempt->help == 0;
    attempt.reset();
    ++gesturesDone;
    engine().sound().playSample(setup.stepCompleteSound);
    hint->animate(
        {{.alpha = 0, .scale = 1.25 * setup.gestureScale, .duration = 300, .ease = Ease::In, .remove = true}});
    if (!isFinished()) return beginGesture();

    engine().sound().playSample("gesture_done:sound");
    // Added to the parent, so that the effect outlives the dialog.
    parent()->add<ParticleEffect>({{"emitter", "minigame_good"}, {"position", toValue(position)}, {"layer", layer}});
    restPeople();
    modal = false;
    close();
}

void Gestures::tick(double ms) {
    if (!attempt) return;
    const BaseLevel* level = Game::of(*this).level();
    const double speed = level ? level->calcValue("gestureSpeedMultiplier", 1) : 1;
    // With a multiplier of 1.25, 0.8 of the trace is enough.
    const double progress = attempt->trace.progress() * speed + attempt->help;
    if (progress > 0) attempt->time += ms;
    attempt->timeWithoutProgress += ms;
    const bool isHelping = attempt->timeWithoutProgress > patienceMs;
    // After 10 s without progress, a gesture at 0.4 takes 1.2 s more, 0.6 of `helpMs`. The help
    // given so far is kept if the player resumes.
    if (isHelping) attempt->help += ms / helpMs;

    hint->progress = std::min(progress, 1.0);
    // The hand stays away for 660 ms after the latest progress, while animation and sound rest
    // after 220 ms, so a short pause does not bring it back.
    hint->isTracing = progress > 0 && attempt->timeWithoutProgress < 3 * followThroughMs;
    playAlong(ms, isHelping || (progress > 0 && attempt->timeWithoutProgress < followThroughMs));
    // Comes last, because `endGesture` replaces or clears the `attempt` used above.
    if (progress >= 1) endGesture();
}

void Gestures::playAlong(double ms, bool isMoving) {
    if (actor && currentGesture()->amaf) actor->setCurrentFrameTime(isMoving ? movingFrameMs : restingFrameMs);
    // Runs down during rests too, so the sound comes at once when the trace resumes after a long
    // pause.
    timeUntilSound -= ms;
    if (!isMoving || timeUntilSound > 0) return;
    engine().sound().playSample(setup.actionSound);
    timeUntilSound = setup.actionSoundInterval;
}

void Gestures::onPointerDown(Vec2 global) {
    pointer = global;
    if (attempt) attempt->trace.press(global);
    leaveSpark(global);
}

void Gestures::onPointerMove(Vec2 global) {
    if (!attempt || !pointer) return;
    const double before = attempt->trace.progress();
    attempt->trace.moveTo(global);
    if (attempt->trace.progress() > before) attempt->timeWithoutProgress = 0;
    // `pointer` trails behind in steps of 18 units: a move of 50 leaves two sparks and carries 14
    // units over to the next move.
    for (double gap; (gap = math::distance(*pointer, global)) >= sparkSpacing;) {
        pointer = math::lerp(sparkSpacing / gap, *pointer, global);
        leaveSpark(*pointer);
    }
}

void Gestures::onPointerUp(Vec2) {
    // The attempt stays, so lifting the pointer loses no progress.
    pointer.reset();
}

void Gestures::onPointerCancel() {
    pointer.reset();
}

void Gestures::leaveSpark(Vec2 global) {
    Sprite& spark = addSprite("gesture_spark:game", toLocal(global), anchors::center);
    spark.animate({{.alpha = 0, .scale = 0.3, .duration = 320, .remove = true}});
}

void Gestures::restPeople() {
    if (actor) actor->playDefaultAnimation();
    if (setup.patient && isPatientAnimated) setup.patient->playDefaultAnimation();
}

void Gestures::onRemove() {
    // After the last gesture `endGesture` has already rested them, and they may be playing
    // something else by now.
    if (!isFinished()) restPeople();
    Dialog::onRemove();
}

}  // namespace cw
