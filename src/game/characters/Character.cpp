/*
 * Runs a person in the room: how they stand, walk, idle, make noise at work and show themselves.
 * Rules and positions are kept on the character, while the picture is a child Figure that
 * showPlayback updates at the end of a tick. The walking flag ties much of it together:
 * startWalking and stopWalking flip it, trackWalk records places while it is set, and isUnoccupied
 * reads it to hold back idling and the walk to the lock. An empty animation name stands for the
 * plain posture throughout. The figure is made in init, and methods that go through figure() need
 * it to exist.
 */
#include "game/characters/Character.h"

#include <algorithm>
#include <utility>

#include "core/ClassInfo.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskSystem.h"
#include "game/characters/rig/Figure.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Station.h"
#include "game/tasks/WalkToTask.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr std::string_view walkAnimation = "walk";
/// At `animationWalkSpeed`, in ms.
constexpr double walkFrameTime = 55;
/// Any quicker and the legs are a blur.
constexpr double shortestWalkFrameTime = 34;
constexpr double shortestIdlePauseMs = 4000;
constexpr double longestIdlePauseMs = 10000;
constexpr double hopMs = 170;
/// How far back a person's eye has somebody who walks by, as the finger that aimed at them comes down.
constexpr double seenWalkingMs = 150;

}  // namespace

void Character::describe(ClassInfo<Character>& info) {
    // Every character type has them; patients take their age from them, and the badge follows the rig's head.
    info.reads({"minAge", "maxAge"});
    info.ignores({"healthPos", "healthPosSit"});
    info.field("fetchObject", &Character::fetchObject);
    info.field("traits", &Character::traits);
    info.field("gender", &Character::gender);
    info.field("walkSpeed", &Character::walkSpeed);
    info.field("animationWalkSpeed", &Character::animationWalkSpeed);
    info.field("originalAnimationWalkSpeed", &Character::originalAnimationWalkSpeed);
    info.field("verticalWalkMultiplier", &Character::verticalWalkMultiplier);
    info.field("playIdleAnimations", &Character::playIdleAnimations);
    info.field("isPatient", &Character::isPatient);
    info.field("createdInAnimation", &Character::createdInAnimation);
    info.field("blockWork", &Character::blockWork);
    info.field("doWalkToLock", &Character::doWalkToLock);
    info.field("positionLock", &Character::positionLock);
    // Reading always yields a value, but writing an absent one switches work on again, the same as
    // the member's initial state.
    info.property(
        "workActive", [](const Character& self) { return std::optional(self.workActive); },
        [](Character& self, std::optional<bool> isActive) { self.workActive = isActive.value_or(true); });
    info.property("station", [](const Character& self) { return self.currentStation; });
}

void Character::init(const Table& desc) {
    // The figure is made before the base reads the description, so an override reached from there
    // that goes through figure() finds one.
    body = add<Figure>();
    tintsChildren = true;
    Object::init(desc);
}

bool Character::isInside(Vec2 global) const {
    // The test is made in the figure's own coordinates, so a flipped or hopping figure is hit
    // where it appears. A hitArea replaces the bounds of the body and is therefore in those
    // coordinates too.
    return hitArea.value_or(figure().bodyBounds()).contains(figure().toLocal(global));
}

// Instead of redrawing the past, this shifts the tapped point by the distance walked since each
// step and tests it against the present figure. With the character now at x = 300 and a step at
// 280, a tap at 285 is tested at 305. An empty track, as for somebody standing still, gives no
// depth.
std::optional<double> Character::depthJustSeenAt(Vec2 global, bool onFigure) const {
    if (!parent()) return std::nullopt;
    const Vec2 now = parent()->toGlobal(position);
    std::optional<double> depth;
    for (const Footstep& step : track) {
        // The figure as it is now, moved back to where it was drawn then.
        const Vec2 point = global + now - parent()->toGlobal(step.at);
        const bool isOn = onFigure ? figure().pictureAt(point, &figure()) != nullptr : isInside(point);
        // A larger y is nearer to the viewer, so the maximum keeps the nearest of the steps that
        // were hit.
        if (isOn) depth = std::max(depth.value_or(step.at.y + floor), step.at.y + floor);
    }
    return depth;
}

// Ages the old places before adding the present one at age 0. With ticks of 50 ms the track
// settles at ages 150, 100, 50 and 0, as a step of exactly 150 ms is still kept. Standing still
// empties it at the next tick.
void Character::trackWalk(double ms) {
    if (!walking) return track.clear();
    for (Footstep& step : track) step.ageMs += ms;
    std::erase_if(track, [](const Footstep& step) { return step.ageMs > seenWalkingMs; });
    track.push_back({.at = position});
}

Vec2 Character::contentSize() const {
    if (!body) return {};
    const Rect box = figure().bodyBounds();
    // The height runs from the figure's origin upwards: a box that starts at y = -180 gives 180,
    // whatever reaches below the origin.
    return {box.width, -box.y};
}

Vec2 Character::headTop() const {
    // What hangs over the head stays above it, also when the figure is turned.
    const Figure& person = figure();
    const Skeleton body = person.skeleton();
    const Vec2 middle = body.headCenter();
    // Just the centre of the head goes through the figure's transform; the way from there to the
    // top is added unturned. With the centre at (0, -150) and the top at (0, -180), a turn that
    // brings the centre to (150, 0) gives (150, -30).
    return person.localTransform().apply(middle) + body.headTop() - middle;
}

Rect Character::faceBounds() const {
    const Figure& person = figure();
    const Rect head = person.skeleton().headBounds();
    const Vec2 one = level().toRoom(person, head.topLeft()),
               other = level().toRoom(person, {head.right(), head.bottom()});
    // A flipped figure brings the head's left corner out on the right, so the edges have to be
    // sorted again.
    return Rect::fromEdges(std::min(one.x, other.x), std::min(one.y, other.y), std::max(one.x, other.x),
                           std::max(one.y, other.y));
}

void Character::setAppearance(std::string_view id, std::string_view value, double worth) {
    figure().setAppearance(id, value);
    Object::setAppearance(id, value, worth);
}

void Character::removeAppearance(std::string_view id) {
    figure().removeAppearance(id);
    Object::removeAppearance(id);
}

// Gives the pose for an animation name. An empty name falls back on the posture, where whatever is
// neither standing nor sitting counts as lying.
std::string_view Character::poseOf(std::string_view animation) const {
    if (!animation.empty()) return animation;
    if (figure().posture == Figure::Posture::Standing) return "stand";
    return figure().posture == Figure::Posture::Sitting ? "sit" : "lay";
}

// Changes the figure's look when base differs from the one last shown; an empty base leaves the
// look alone. The frame count is taken afterwards, so it belongs to the new look, and for the same
// pose that showPlayback will show.
int Character::chooseLook(std::string_view animation) {
    if (!base().empty() && base() != lookShown) figure().setLook(lookShown = base());
    return figure().frameCount(poseOf(animation));
}

void Character::showPlayback() {
    Figure& person = figure();
    person.direction = direction;
    person.scale.x = flipHorizontal ? -1 : 1;
    if (emotion != emotionShown) person.setEmotion(emotionShown = emotion);
    person.show(poseOf(playback.name), playback.position());
}

double Character::currentWalkSpeed() const {
    const BaseLevel& room = level();
    const double ownSpeed = calcValue("walkSpeed");
    if (room.hero != this || !room.isPlaying || room.isStoryMode()) return ownSpeed;
    // At work the heroine hurries, and whatever quickens her stroll quickens that too.
    return room.calcValue("heroWalkSpeed", walkSpeed) * ownSpeed / walkSpeed;
}

void Character::startWalking() {
    if (station()) {
        // The place is noted before leaving, since the hop starts from the seat and ends wherever
        // the character is afterwards.
        const Vec2 seat = position;
        station()->leave(*this);
        if (isPatient) hopFrom(seat);
    }
    // Only a real change from standing to walking is reported; a repeated call during a walk just
    // sets the pace of the cycle anew.
    if (!std::exchange(walking, true)) noteStandChange();
    // Frame time shrinks as speed grows: with animationWalkSpeed at 600, a walk at 600 takes 55 ms
    // a frame, and one at 1200 would take 27.5 but is held at 34.
    const double msPerFrame = std::max(walkFrameTime * animationWalkSpeed / currentWalkSpeed(), shortestWalkFrameTime);
    playAnimation(walkAnimation, {.cycles = endless, .frameTime = msPerFrame});
}

void Character::noteStandChange() {
    // A character without a BaseLevel above it has nobody to tell, so the change passes silently.
    if (BaseLevel* room = ancestor<BaseLevel>()) room->countSeatChange();
}

void Character::stopWalking() {
    if (std::exchange(walking, false)) noteStandChange();
    // An animation that has replaced the walk cycle in the meantime plays on.
    if (currentAnimation() == walkAnimation) playAnimation({});
}

// Call this after the character has been moved. The figure alone is set back to the old point and
// glides to its origin: a move from (100, 300) to (140, 260) starts it at (-40, 40). Earlier
// modifiers go first, so that they don't pull at the same position.
void Character::hopFrom(Vec2 point) {
    figure().removeAllModifiers();
    figure().position = point - position;
    figure().animate({{.position = Vec2{}, .duration = hopMs, .ease = Ease::Out}});
}

void Character::onActorWorkStart(WorkTask& task, bool success) {
    const Object* object = task.workObject();
    const std::string sound = object ? object->workSoundId.value_or("") : "";
    if (!success || sound.empty()) return;
    // A looping sound runs until onActorWorkFinish stops it.
    object->workSoundLooping ? loopSample(sound) : playSample(sound);
}

void Character::onActorWorkFinish(WorkTask&) {
    stopLoopSample();
}

int Character::pendingWorkTaskWithCount() const {
    const std::vector<WorkTask*> queued = level().taskSystem().tasksOf<WorkTask>(*this);
    // The task being carried out has begun and is left out of the count.
    return static_cast<int>(std::ranges::count(queued, false, &Task::hasBegun));
}

// Looks at the end of the queue alone, so an object visited earlier in it can be asked for again
// once something else has come between.
bool Character::isLastSentTo(const Object& object) const {
    const std::vector<WorkTask*> queued = level().taskSystem().tasksOf<WorkTask>(*this);
    return !queued.empty() && queued.back()->workObject() == &object;
}

bool Character::isUnoccupied() const {
    const BaseLevel& room = level();
    return !walking && !room.isStoryMode() && !room.taskSystem().hasTasks(*this) &&
           !room.taskSystem().isInAnimation(*this);
}

void Character::tick(double ms) {
    Object::tick(ms);
    // The base tick may end in deletion, after which the room and the figure must be left alone.
    if (isDeleted()) return;
    idle(ms);
    trackWalk(ms);
    if (doWalkToLock && level().isPlaying && level().presenceAt(position) == 0 && isUnoccupied()) {
        level().taskSystem().queue<WalkToTask>(*this).setTarget(positionLock);
        // The wish stays set only if the lock is in the picture. Otherwise the character would
        // arrive still unseen and be sent there again and again.
        doWalkToLock = level().presenceAt(positionLock) > 0;
    }
    figure().alpha = level().presenceAt(level().toRoom(*parent(), position));
    // Comes last so that an animation started earlier in this tick shows at once.
    showPlayback();
}

// Counts down a random pause while the character rests, then plays one of the idle animations.
// Anything that breaks the rest, the idle animation included, drops the countdown, so the next
// rest draws a new pause. A pause of 4000 ms at 16 ms a tick ends on the 250th tick.
void Character::idle(double ms) {
    const bool isAtRest = currentAnimation() == defaultAnimation && defaultAnimation.empty() && isUnoccupied();
    if (!playIdleAnimations || idleAnimations.empty() || !isAtRest) return timeUntilIdle.reset();
    if (!timeUntilIdle) timeUntilIdle = engine().random(shortestIdlePauseMs, longestIdlePauseMs);
    if ((*timeUntilIdle -= ms) > 0) return;
    const IdleAnimation& chosen = engine().random.pick(idleAnimations);
    playAnimation(chosen.name,
                  {.cycles = chosen.cycles, .frameTime = chosen.frameTime, .whenFinished = WhenFinished::Default});
}

void Character::draw(Canvas& canvas) const {
    // The shadow suits an upright figure, so a lying posture, a lying animation or any turn of the
    // figure leaves it out.
    const bool isLying =
        figure().posture == Figure::Posture::Lying || currentAnimation().starts_with("lay") || figure().rotation != 0;
    if (!isLying) drawShadow(canvas, figure().alpha);
    if (!selected) return;
    const Image& ring = engine().resources().image("select_ring:game");
    canvas.drawImage(ring, 0, {-ring.size.x / 2, -ring.size.y / 2, ring.size.x, ring.size.y});
}

void Character::onRemove() {
    Object::onRemove();
    // The station is left here too, as a removed character takes no walk that would do it.
    if (station()) station()->leave(*this);
}

}  // namespace cw
