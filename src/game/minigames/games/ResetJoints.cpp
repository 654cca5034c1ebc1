/*
 * Lets the player drag loose bones along straight rails to their places. `onShow` finds or makes
 * the bones and turns each entry of `unset` into a joint with an out pose, a target pose and a
 * breathing copy at the target. A touch picks a joint, moves project the finger's travel onto its
 * rail, and reaching the end calls `putBack`. The joint stays held until the finger lifts, and
 * `onTouchEnd` then settles both success and failure. `dragged` points into `builtJoints`, so that
 * vector must not grow once play has begun.
 */
#include "game/minigames/games/ResetJoints.h"

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

// Progress is measured by dividing by the rail's squared length, so a rail must not shrink to
// nothing.
constexpr double shortestRail = 20;
constexpr Color exampleBlue = Color::hex(0x3fa9ff);
constexpr double exampleFaint = 0.35;
constexpr double exampleStrong = 0.7;
constexpr double exampleBreathMs = 550;
constexpr Color hurtRed = Color::hex(0xff0000);

// These numbers name the arrows as well as the steps. The texts have numbers of their own.
enum TutorialStep { Grab = 1, Slide, Closing };
constexpr Vec2 firstSpot{1688.72, 618.36};
constexpr Vec2 slidingSpot{915.27, 571.81};
constexpr Vec2 laterSpot{1232.17, 448.27};
constexpr Vec2 slideArrowOffset{289.03, 887.81};

// Three red copies lie under one empty parent, so that changing the parent's alpha fades them
// together while the first goes on blinking.
Sprite& addHurtOverlay(Sprite& bone) {
    Sprite& overlay = bone.add<Sprite>();
    const auto addCopy = [&]() -> Sprite& {
        Sprite& copy = overlay.addSprite(bone.imageId(), {}, bone.anchor);
        copy.color = hurtRed;
        return copy;
    };
    addCopy().animate(
        {{.blink = Blink{.startAlpha = 0.3, .endAlpha = 0.7, .timing = {.fade = 500}}, .ease = Ease::InOut}});
    addCopy().blend = Blend::Additive;
    addCopy().blend = Blend::Additive;
    return overlay;
}

}  // namespace

// The pivot becomes a point within the node, which lets it be interpolated like the position. A
// node without a pivot gives its anchor.
ResetJoints::Pose ResetJoints::Pose::of(const GameNode& node) {
    return {node.position, node.rotation, node.pivot.value_or(node.anchor).within(node.size())};
}

ResetJoints::Pose ResetJoints::Pose::changedBy(const Value& record) const {
    // A record that is no table, such as a missing "out" or "target", leaves the pose as it is.
    if (!record.isTable()) return *this;
    const Table& fields = record.table();
    return {{fieldOf(fields, "x", position.x), fieldOf(fields, "y", position.y)},
            fieldOf(fields, "rotation", rotation),
            fieldOf(fields, "pivot", pivot)};
}

void ResetJoints::Pose::applyTo(GameNode& node) const {
    node.position = position;
    node.rotation = rotation;
    node.pivot = Anchor::at(pivot);
}

void ResetJoints::describe(ClassInfo<ResetJoints>& info) {
    info.field("boneDragScale", &ResetJoints::boneDragScale);
    info.field("bones", &ResetJoints::bones);
    info.field("unset", &ResetJoints::unset);
}

void ResetJoints::onShow() {
    minigame().setBackground("joints_background");
    std::vector<Sprite*> sprites;
    for (const Value& entry : bones) sprites.push_back(&boneFor(entry));
    for (const Table& entry : unset) {
        // Bones count from 1. An entry that names none takes the bone at its own place in the
        // list, so the third entry gets bone 3.
        const int number = fieldOf(entry, "bone", static_cast<int>(builtJoints.size()) + 1);
        require(number >= 1 && number <= std::ssize(sprites), "There is no such bone.");
        builtJoints.push_back(dislocate(*sprites[number - 1], entry));
    }
    minigame().goal = builtJoints.size();
}

Sprite& ResetJoints::boneFor(const Value& entry) {
    // A plain string names a sprite that the container already holds; otherwise a new one is made
    // from the description.
    if (entry.isString()) return minigame().child<Sprite>(entry.string());
    Sprite& bone = addSprite(imageOf("joints_" + entry["img"].string()), makePoint(entry));
    bone.clipRect = pictureArea();
    return bone;
}

ResetJoints::Joint ResetJoints::dislocate(Sprite& bone, const Table& entry) {
    Pose own = Pose::of(bone);
    readField(entry, "pivot", own.pivot);
    const Pose target = own.changedBy(entry["target"]);
    // A pivot given for the target also holds for the out pose unless that sets its own. Positions
    // do not carry over: both start from the bone's first position. With the bone at (100, 200)
    // and only an out x of 160, the rail is (-60, 0).
    own.pivot = target.pivot;
    Joint joint{bone, own.changedBy(entry["out"]), target};
    require(math::magnitude(joint.rail()) >= shortestRail, "A bone is too near its place.");

    joint.example = addSprite(bone.imageId(), {}, bone.anchor);
    target.applyTo(*joint.example);
    joint.example->color = exampleBlue;
    joint.example->clipRect = pictureArea();
    // In front of the loose bone, which would otherwise hide most of its place, and breathing, so that it reads as
    // where the bone goes rather than as a bone of its own.
    joint.example->moveInFrontOf(bone);
    joint.example->animate({{.blink = Blink{exampleFaint, exampleStrong, {.fade = exampleBreathMs}}}});
    joint.out.applyTo(bone);
    if (!boss) joint.hurt = addHurtOverlay(bone);
    return joint;
}

void ResetJoints::onStart() {
    if (isTutorialStep(Grab)) askForGrab(1, -2, firstSpot);
}

void ResetJoints::askForGrab(int text, int expression, Vec2 spot) {
    minigame().tutorialState = Grab;
    tell(text, expression, spot);
    removeArrow(Slide);
    placeArrow(Grab, *builtJoints.front().bone, {0, 20});
}

void ResetJoints::onTouchBegin(Vec2 at) {
    for (Joint& joint : builtJoints) {
        if (!joint.done && joint.bone->isInside(toGlobal(at))) dragged = &joint;
        // In the tutorial's first step only the first joint may be taken, because the arrow points
        // at it.
        if (dragged || isTutorialStep(Grab)) break;
    }
    if (!dragged) return;
    grip.hold(dragged->bone->position, at);
    // A bone that was let go halfway goes on from there when it is taken again.
    startProgress = dragged->progress;
    playSample(boss ? "move_lungs:sound" : "joints_cracking:sound");

    if (!isTutorialStep(Grab)) return;
    minigame().tutorialState = Slide;
    tell(2, 1, slidingSpot);
    removeArrow(Grab);
    placeArrow(Slide, *this, slideArrowOffset);
}

void ResetJoints::onTouchMove(Vec2 at) {
    if (!dragged || dragged->done || minigame().finished()) return;
    Joint& joint = *dragged;
    // Only the part of the travel that runs along the rail counts. With a rail of (0, -200), a
    // scale of 1 and a travel of (30, -50), the share is 10000 / 40000 = 0.25.
    const double along = dot(grip.travel(at) * boneDragScale, joint.rail()) / dot(joint.rail(), joint.rail());
    // Behind the point of the grab the finger has no effect, so a bone can slide back only as far
    // as where this drag began.
    if (along < 0) return;
    joint.progress = startProgress + along;
    if (joint.progress >= 1) return putBack(joint);

    const Pose between{math::lerp(joint.progress, joint.out.position, joint.target.position),
                       math::lerp(joint.progress, joint.out.rotation, joint.target.rotation),
                       math::lerp(joint.progress, joint.out.pivot, joint.target.pivot)};
    between.applyTo(*joint.bone);
}

void ResetJoints::putBack(Joint& joint) {
    joint.done = true;
    joint.target.applyTo(*joint.bone);
    // The breathing has to stop first, since it drives the alpha that the next animation fades.
    joint.example->removeAllModifiers();
    joint.example->animate({{.alpha = 0, .duration = 150}});
    if (joint.hurt) joint.hurt->alpha = 0.5;
    minigame().incMinigameScore();
    minigame().scoreEffect(*joint.bone, 2);
    boss ? playSample("move_lungs:sound") : playSample("place_bone:sound", {.pitch = 0.8});

    if (!isTutorialStep(Slide)) return;
    removeArrow(Slide);
    // Leaving the `Slide` step here keeps `onTouchEnd` from asking for another grab when the
    // finger lifts.
    minigame().tutorialState = Closing;
    tellAndWait(5, -4, laterSpot);
}

void ResetJoints::onTouchEnd(Vec2) {
    Joint* joint = std::exchange(dragged, nullptr);
    if (!joint) return;
    grip.release();
    // Letting go early counts as a mistake, but the bone keeps its progress. After a success the
    // red overlay, dimmed by `putBack`, fades out only now.
    if (!joint->done) {
        minigame().doWrongEffect();
    } else if (joint->hurt) {
        std::exchange(joint->hurt, nullptr)->animate({{.alpha = 0, .duration = 800, .remove = true}});
    }
    if (isTutorialStep(Slide)) askForGrab(4, 1, laterSpot);
}

}  // namespace cw
