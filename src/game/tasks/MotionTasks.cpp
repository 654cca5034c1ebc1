/*
 * Moves, fades, swings and shakes nodes. The eased tasks note a starting state in start(), write a
 * value worked out from clampedFraction() in update(), and set the final state outright in
 * finish(). They reckon from the stored start and not from the previous frame, so errors do not
 * add up. PositionWaveTask differs: it hands its node an endless animation and has no update() of
 * its own.
 */
#include "game/tasks/MotionTasks.h"

#include <cmath>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/level/BaseLevel.h"
#include "game/level/RoomScene.h"

namespace cw {
namespace {

double callCurve(const Value& curve, double fraction) {
    const Value arguments[] = {fraction};
    return curve.call(arguments).number();
}

// An unknown name falls back just as an empty one does, without an error.
GameNode* childOrElse(const GameNode& scene, const std::string& name, GameNode* fallback) {
    GameNode* named = name.empty() ? nullptr : scene.getChild(name);
    return named ? named : fallback;
}

}  // namespace

void EasedTask::describe(ClassInfo<EasedTask>& info) {
    info.field("ease", &EasedTask::ease);
}

// A function is tried first, and its result is not clamped, so it may overshoot the end. An unset
// or unknown `ease` gives the fraction unchanged.
double EasedTask::eased(double fraction) const {
    if (ease.isCallable()) return callCurve(ease, fraction);
    if (ease == Value("in")) return math::jcurve(fraction);
    if (ease == Value("out")) return math::rcurve(fraction);
    if (ease == Value("inOut")) return math::scurve(fraction);
    return fraction;
}

void PositionTask::describe(ClassInfo<PositionTask>& info) {
    info.reads({"position"});
    info.field("target", &PositionTask::target);
}

void PositionTask::init(const Table& desc) {
    EasedTask::init(desc);
    constexpr Vec2 usualTarget{500, 500};
    // An explicit `target` wins over `position`.
    if (target.isAbsent()) target = desc.has("position") ? desc["position"] : toValue(usualTarget);
}

bool PositionTask::start() {
    startPosition = actorAs<GameNode>().position;
    endPosition = level().targetToWorldPos(target);
    if (duration > 0) return true;
    finish();
    return false;
}

bool PositionTask::update(double ms) {
    const bool isDone = Task::update(ms);
    // A target that is deleted on the way leaves its last place.
    if (target.object()) endPosition = level().targetToWorldPos(target);
    // The start stays fixed while the end may move. With linear easing, halfway from x = 100 to
    // 300 is 200, but it is 300 if the target has meanwhile gone to 500.
    actor->position = startPosition + (endPosition - startPosition) * eased(clampedFraction());
    return isDone;
}

void PositionTask::finish() {
    // A deleted node can no longer be located, so the place last stored in `endPosition` serves
    // instead.
    const bool isTargetGone = target.isObject() && !target.object();
    actor->position = isTargetGone ? endPosition : level().targetToWorldPos(target);
}

void InterpolateTask::describe(ClassInfo<InterpolateTask>& info) {
    info.field("interpolate", &InterpolateTask::interpolate);
    info.field("sprite", &InterpolateTask::sprite);
    info.field("startValue", &InterpolateTask::startValue);
    info.field("endValue", &InterpolateTask::endValue);
    info.field("useStartValue", &InterpolateTask::useStartValue);
}

bool InterpolateTask::start() {
    subject = childOrElse(scene(), sprite, actor.get());
    if (!subject || duration <= 0) {
        finish();
        return false;
    }
    const Value first = useStartValue ? startValue : subject->getField(interpolate);
    // A point counts by its x alone: (2, 3) starts from 2.
    from = first.isTable() ? makePoint(first).x : first.number();
    return true;
}

bool InterpolateTask::update(double ms) {
    const bool isDone = Task::update(ms);
    if (subject) subject->setField(interpolate, std::lerp(from, endValue, eased(clampedFraction())));
    return isDone;
}

void InterpolateTask::finish() {
    if (subject) subject->setField(interpolate, endValue);
}

void PositionWaveTask::describe(ClassInfo<PositionWaveTask>& info) {
    info.field("sprite", &PositionWaveTask::sprite);
    info.field("doX", &PositionWaveTask::doX);
    info.field("doY", &PositionWaveTask::doY);
    info.field("amplitude", &PositionWaveTask::amplitude);
    info.field("amplitudeDuration", &PositionWaveTask::amplitudeDuration);
}

bool PositionWaveTask::start() {
    subject = childOrElse(scene(), sprite, actor.get());
    if (!subject) return false;
    centre = subject->position;
    Wave wave{.amplitude = amplitude, .loops = endless};
    if (doX) wave.x = centre.x;
    if (doY) wave.y = centre.y;
    subject->animate({{.wave = wave, .duration = amplitudeDuration}});
    // Unset, `wait` lets the task last but leaves the node swinging afterwards; true also stops
    // the swing in finish(); false ends the task here while the swing goes on.
    return wait.value_or(true);
}

void PositionWaveTask::finish() {
    if (!subject || !wait.value_or(false)) return;
    // Drops the node's other modifiers as well. Only the axes that swung are then put back, so a
    // move along the other one is kept.
    subject->removeAllModifiers();
    if (doX) subject->position.x = centre.x;
    if (doY) subject->position.y = centre.y;
}

void ScreenShakeTask::describe(ClassInfo<ScreenShakeTask>& info) {
    info.field("sprite", &ScreenShakeTask::sprite);
    info.field("strengthX", &ScreenShakeTask::strength, &Vec2::x);
    info.field("strengthY", &ScreenShakeTask::strength, &Vec2::y);
    info.field("course", &ScreenShakeTask::course);
}

void ScreenShakeTask::init(const Table& desc) {
    EasedTask::init(desc);
    if (sprite.name.empty()) return;
    sprite = {.node = level().resolveActor(sprite.name, {.allowCreate = true}).objectAs<GameNode>()};
    require(static_cast<bool>(sprite.node), "No sprite set to shake?");
}

bool ScreenShakeTask::start() {
    // A given sprite that cannot be resolved ends the task; it does not fall back on the actor or
    // the level.
    subject = sprite.isGiven() ? resolve(sprite) : actor ? actor.get() : &level();
    if (!subject) return false;
    origin = subject->position;
    return true;
}

bool ScreenShakeTask::update(double ms) {
    const bool isDone = Task::update(ms);
    if (!subject) return true;
    // The ease bends the strength, not the time. With strength 20, course "decrease" and linear
    // easing, a quarter of the way gives 0.75 * 20 = 15, so the offsets run from -15 to 15.
    const Vec2 reach = strength * eased(courseAt(clampedFraction()));
    Random& random = engine().random;
    subject->position = origin + Vec2{random(-reach.x, reach.x), random(-reach.y, reach.y)};
    return isDone || subject->getField("stopScreenShake").isTrue();
}

void ScreenShakeTask::finish() {
    if (subject) subject->position = origin;
}

double ScreenShakeTask::courseAt(double fraction) const {
    if (course.isCallable()) return callCurve(course, fraction);
    if (course == Value("increase")) return fraction;
    if (course == Value("decrease")) return 1 - fraction;
    // Rises and falls in straight lines: 0 at the start, 0.5 at a quarter, 1 at half and 0 at the
    // end.
    if (course == Value("increaseDecrease")) return 1 - std::abs(2 * fraction - 1);
    return 1;
}

}  // namespace cw
