/*
 * Clears spots with a nozzle whose suction depends on how briskly it has been moved. The touch
 * handlers record just the finger's state and the tip's path; `onTick` turns these into suction
 * strength, shake, shrinking, refilling and sound. `origin` holds the tip's steady position, from
 * which both the drawn nozzle and the hit test start. A cleared spot adds one to the score, and
 * the goal is the number of spots. In the tutorial, suction itself moves the steps on.
 */
#include "game/minigames/games/SuckMess.h"

#include <algorithm>
#include <utility>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

// Travel is summed over this span before it is turned into a strength, so one frame without a
// touch event does not cut the suction.
constexpr double measureIntervalMs = 40;
constexpr double soundIntervalMs = 600;
// In the images of the nozzle and the hose.
constexpr Vec2 tip{104, 1044};
constexpr Vec2 hoseJoint{104, 705};

enum TutorialStep { FindSpot = 1, ClearSpot, FreePlay, Closing };
constexpr Vec2 messageSpot{1749.59, 421.41};
constexpr Vec2 closingSpot{834.71, 419.62};

}  // namespace

SuckMess::MessDesc SuckMess::MessDesc::fromTable(const Table& table) {
    return {.img = fieldOf<std::string>(table, "img"),
            .position = makePoint(table),
            .duration = fieldOf<double>(table, "duration"),
            .suckColor = fieldOf<Color>(table, "suckColor"),
            .fillDuration = fieldOf<std::optional<double>>(table, "fillDuration"),
            .maxScale = fieldOf(table, "maxScale", 1.0)};
}

SuckMess::Decal SuckMess::Decal::fromTable(const Table& table) {
    return {fieldOf<std::string>(table, "name"), makePoint(table)};
}

void SuckMess::describe(ClassInfo<SuckMess>& info) {
    info.field("suckerMin", &SuckMess::suckerMin);
    info.field("suckerMax", &SuckMess::suckerMax);
    info.field("jitter", &SuckMess::jitter);
    info.field("moveDistanceStrength", &SuckMess::moveDistanceStrength);
    info.field("decals", &SuckMess::decals);
    info.field("background", &SuckMess::background);
    info.field("messes", &SuckMess::messDescs);
}

void SuckMess::onShow() {
    // `background` counts from 1, hence the subtraction when `decals` is indexed below.
    require(background >= 1 && background <= std::ssize(decals), "There is no such background.");
    minigame().setBackground("suckmess_" + std::to_string(background));
    for (const Decal& decal : decals[background - 1]) {
        addSprite(imageOf("suckmess_" + decal.name), decal.position).name = decal.name;
    }
    for (const MessDesc& desc : messDescs) addMess(desc);
    addSucker();
    origin = size() / 2;
    placeSucker();
    minigame().goal = spots.size();
}

void SuckMess::addMess(const MessDesc& desc) {
    Sprite& box = addSprite("", desc.position, anchors::center);
    box.name = desc.img;
    Sprite& picture = box.addSprite(imageOf("suckmess_" + desc.img), {}, anchors::center);
    // The box takes the picture's size so that the touch area starts out equal to what is seen;
    // `updateMess` then scales the two differently.
    box.setSize(picture.size());
    spots.push_back({desc, box, picture});
}

void SuckMess::addSucker() {
    sucker = add<Sprite>();
    suckage = sucker->addSprite("suckmess_suckage:minigames", {0, -8}, anchors::top);
    suckage->frameTime = 50;
    sucker->addSprite("suckmess_sucker:minigames", {}, Anchor::at(tip));
    hose = sucker->addSprite("suckmess_hose:minigames", {}, Anchor::at(tip));
    // `placeSucker` stretches the hose through `scale.y`, and this pivot makes the joint, not the
    // tip, the fixed point of that stretch.
    hose->pivot = Anchor::at(hoseJoint);
    hoseSuckage = hose->addSprite("suckmess_hose_suckage:minigames", {}, Anchor::at(tip / 2));
    hoseSuckage->setScale(2);
    hoseSuckage->frameTime = 80;
    hoseSuckage->blend = Blend::Additive;
    suckage->visible = hoseSuckage->visible = false;
}

void SuckMess::onStart() {
    // The arrow needs a first spot, so a game that starts in this tutorial step must list at least
    // one mess.
    if (!isTutorialStep(FindSpot)) return;
    enterTutorialStep(FindSpot, -2);
    placeArrow(FindSpot, *spots.front().box, {0, 20});
}

void SuckMess::onTouchBegin(Vec2) {
    isDown = true;
}

// Travel is measured between clamped points, so pushing on against the limits adds no suction. As
// `onTouchBegin` does not move the tip, the jump to a new finger position counts as travel too.
void SuckMess::onTouchMove(Vec2 at) {
    const Vec2 wanted = at + tipOffset;
    const Vec2 next{math::clamp(wanted.x, suckerMin.x, suckerMax.x), math::clamp(wanted.y, suckerMin.y, suckerMax.y)};
    distanceTravelled += math::distance(origin, next);
    origin = next;
}

void SuckMess::onTouchEnd(Vec2) {
    isDown = false;
}

void SuckMess::onTick(double ms) {
    // After `letGoOfNozzle` the handle is null and the whole tick is skipped, so spots neither
    // shrink nor refill.
    if (minigame().finished() || !sucker) return;
    measureSuction(ms);
    placeSucker();
    // Hidden anew in each tick; `suck` shows them again if a spot is under the tip.
    suckage->visible = hoseSuckage->visible = false;

    bool isSuckingFluid = false;
    for (Mess& mess : spots) {
        if (!mess.done && isDown && mess.box->isInside(toGlobal(origin))) isSuckingFluid |= suck(mess, ms);
        // Runs in the same tick as the suction, so a refilling spot clears only if suction
        // outpaces the refill. The second check of `done` keeps a spot that has just been cleared
        // from growing back.
        if (!mess.done && mess.desc.fillDuration) refill(mess, ms);
    }
    if (isDown) playSuction(isSuckingFluid, ms);
}

void SuckMess::measureSuction(double ms) {
    if ((moveTimer -= ms) > 0) return;
    moveTimer = measureIntervalMs;
    // Reading the distance also resets it for the next span. With `moveDistanceStrength` at 101, a
    // travel of 51 gives a briskness of 0.5 and a multiplier of 0.55; from 101 on it is 1.
    const double briskness = math::inv_lerp(std::exchange(distanceTravelled, 0), 1, moveDistanceStrength);
    suckMultiplier = math::clamp(math::lerp(briskness, 0.1, 1), 0, 1);
}

void SuckMess::placeSucker() {
    Random& random = engine().random;
    sucker->position = origin;
    // The shake is added to a fresh copy of `origin`, so it never accumulates or shifts the hit
    // test.
    if (isDown) sucker->position += {random(-jitter.x, jitter.x), random(-jitter.y, jitter.y)};
    // The hose is at half length at the top limit, at 1.3 at the bottom one and at 0.9 midway.
    hose->scale.y = math::lerp(math::inv_lerp(sucker->position.y, suckerMin.y, suckerMax.y), 0.5, 1.3);
}

bool SuckMess::suck(Mess& mess, double ms) {
    if (isTutorialStep(FindSpot)) {
        removeArrow(FindSpot);
        enterTutorialStep(ClearSpot, -1);
    } else if (isTutorialStep(FreePlay)) {
        // The first suction takes her tip away; she watches for as long as the sucking goes on.
        std::exchange(isTipShown, false) ? minigame().removeResidentMessage() : minigame().keepResidentWatching();
    }

    mess.sucks += ms * suckMultiplier;
    const double progress = updateMess(mess);
    suckage->visible = hoseSuckage->visible = true;
    suckage->color = hoseSuckage->color = mess.desc.suckColor;
    suckage->setScale(1 - 0.3 * progress);
    if (progress < 1) return true;

    mess.done = true;
    mess.picture->animate({{.alpha = 0, .duration = 200}});
    if (isTutorialStep(ClearSpot)) {
        enterTutorialStep(FreePlay, -3);
        // Set only after the first spot is cleared, so the suction that finished it does not take
        // the new tip away.
        isTipShown = true;
    }
    minigame().scoreEffect(*mess.box);
    minigame().incMinigameScore();
    return false;
}

void SuckMess::refill(Mess& mess, double ms) {
    const MessDesc& desc = mess.desc;
    // The lowest value `sucks` may fall to, which sets the largest size. With a duration of 2000
    // and a `maxScale` of 1.5 it is -1000, a progress of -0.5.
    const double maxOvertime = desc.duration * (1 - desc.maxScale);
    mess.sucks = std::max(maxOvertime, mess.sucks - ms * 1000 * desc.maxScale / *desc.fillDuration);
    updateMess(mess);
}

double SuckMess::updateMess(Mess& mess) {
    const double progress = std::min(1.0, mess.sucks / mess.desc.duration);
    mess.box->setScale(1 - 0.5 * progress);
    // The picture is a child of the box, so the box's scale is divided out. At a progress of 0.5
    // the box is at 0.75 and the picture at 0.55 overall; at 1 they are at 0.5 and 0.1, which
    // leaves a small remnant easier to hit.
    mess.picture->setScale((1 - 0.9 * progress) / mess.box->scale.x);
    return progress;
}

void SuckMess::playSuction(bool isFluid, double ms) {
    // A reference, so that the countdown and the restart act on the member itself.
    double& timer = isFluid ? suckTimer : airTimer;
    if ((timer -= ms) > 0) return;
    playSample(isFluid ? "vacuum_fluid_sound:sound" : "vacuum_air_sound:sound");
    // The other sound then answers a change at once.
    suckTimer = airTimer = 0;
    // Must follow the reset above, which also zeroes the timer that `timer` refers to.
    timer = soundIntervalMs;
}

void SuckMess::onFinish() {
    // The nozzle may have been let go of, and then it must not be moved here.
    if (sucker) {
        suckage->visible = hoseSuckage->visible = false;
        sucker->animate({{.y = -300, .duration = 500, .ease = Ease::Out, .remove = true}});
    }
    if (!minigame().tutorialActive) return;
    minigame().tutorialState = Closing;
    tellAndWait(Closing, 4, closingSpot);
}

void SuckMess::enterTutorialStep(int step, int expression) {
    minigame().tutorialState = step;
    tell(step, expression, messageSpot);
}

}  // namespace cw
