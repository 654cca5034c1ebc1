/*
 * Runs a thread through the points of one or more wounds, in order. `onShow` builds the wounds and
 * their dots, and touches go to `updateLocation`, which takes the current point when the finger is
 * near and stretches the loose thread to the finger. `makeCurrentPoint` then advances the wound's
 * frame, thread, score and tutorial. `currentWound` stays set from a wound's first point to its
 * last, even while no finger is down. It points into `builtWounds`, which must not grow after
 * `onShow`.
 */
#include "game/minigames/games/Stitch.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/minigames/FineSprite.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/games/TargetDot.h"

namespace cw {
namespace {

constexpr double threadFadeMs = 400;
constexpr double markerRevealGapMs = 40;
constexpr int bossStepStitching = 2;

enum TutorialStep { FirstPoint = 1, SecondPoint, ThirdPoint, FreePlay, Closing };
struct TutorialMessage {
    int expression;
    Vec2 position;
};
constexpr Vec2 upperSpot{1232.17, 448.27};
constexpr Vec2 lowerSpot{1497.64, 734.39};
// One entry for each tutorial step, in the same order, since `advanceTutorial` looks them up by
// step - 1.
constexpr TutorialMessage tutorialMessages[] = {
    {-3, upperSpot}, {-1, upperSpot}, {-4, upperSpot}, {-2, lowerSpot}, {1, lowerSpot}};
constexpr Vec2 arrowOffset{0, -30};

// The thread hangs from its fixed top end, and both ends must be in the same space. From (0, 0) to
// (0, 100) it gets length 100 and rotation 0; to (100, 0) it turns by minus a quarter circle.
void updateThread(Sprite& thread, Vec2 end) {
    const Vec2 back = thread.position - end;
    thread.setSize({thread.size().x, math::magnitude(back)});
    thread.rotation = std::atan2(back.x, -back.y);
}

void fadeAway(Handle<Sprite>& thread, double ms) {
    if (thread) thread->animate({{.alpha = 0, .duration = ms, .remove = true}});
    // The handle is cleared at once, so the caller can start a new thread while the old one is
    // still fading.
    thread = nullptr;
}

}  // namespace

Stitch::WoundDesc Stitch::WoundDesc::fromTable(const Table& table) {
    return {fieldOf<std::string>(table, "image"), makePoint(table), fieldOf(table, "scale", 1.0),
            fieldOf(table, "rotation", 0.0), fieldOf<std::vector<Vec2>>(table, "stitches")};
}

Sprite& Stitch::WoundDesc::addSpriteTo(GameNode& parent) const {
    Sprite& sprite = addFineSprite(parent, imageOf(image), position);
    sprite.setScale(scale);
    sprite.rotation = rotation;
    return sprite;
}

void Stitch::describe(ClassInfo<Stitch>& info) {
    info.field("radius", &Stitch::radius);
    info.field("phoneRadius", &Stitch::phoneRadius);
    info.field("skin", &Stitch::skin);
    info.field("wounds", &Stitch::woundDescs);
}

// The wound in hand comes first, then the first unfinished one. Null means that all are done.
const Stitch::Wound* Stitch::nextWound() const {
    if (currentWound) return currentWound;
    const auto found = std::ranges::find(builtWounds, false, &Wound::isDone);
    return found == builtWounds.end() ? nullptr : &*found;
}

void Stitch::onShow() {
    if (engine().getGlobal("isPhone").isTrue()) radius = phoneRadius;
    if (!boss) minigame().setBackground(skin.forTone(minigame().skinTone()));

    minigame().goal = 0;
    for (const WoundDesc& desc : woundDescs) {
        require(!desc.stitches.empty(), "A wound has no stitches.");
        Wound& wound = builtWounds.emplace_back(Wound{desc.addSpriteTo(*this)});
        wound.sprite->name = "wound" + std::to_string(builtWounds.size());
        for (const Vec2 point : desc.stitches) {
            wound.dots.emplace_back(wound.sprite->add<TargetDot>())->position = point;
            keepInView(*wound.dots.back());
        }
        // Each point scores once, so the goal is the number of points in all wounds: wounds of 4
        // and 6 points make 10.
        minigame().goal += wound.dots.size();
    }
}

void Stitch::onStart() {
    checkWoundFinished();
    if (isTutorialStep(FirstPoint)) advanceTutorial(builtWounds.front());
}

// Lights the current dot of the wound that is next and dims those of the other unfinished wounds.
// It must run again whenever `currentWound` changes.
void Stitch::checkWoundFinished() {
    for (const Wound& wound : builtWounds) {
        if (wound.isDone()) continue;
        &wound == nextWound() ? wound.currentDot().activate() : wound.currentDot().deactivate();
    }
}

void Stitch::onTouchBegin(Vec2 at) {
    if (currentWound) return updateLocation(*currentWound, at);
    // Any unfinished wound may be begun, not just the lit one. A thread exists only once a first
    // point has been taken, so it tells which wound the touch has hit.
    for (Wound& wound : builtWounds) {
        if (wound.isDone()) continue;
        updateLocation(wound, at);
        if (!wound.thread) continue;
        currentWound = &wound;
        return checkWoundFinished();
    }
}

void Stitch::onTouchMove(Vec2 at) {
    if (currentWound && !minigame().finished()) updateLocation(*currentWound, at);
}

void Stitch::onTouchEnd(Vec2 at) {
    // `currentWound` is left alone, so the next touch picks up the same thread.
    onTouchMove(at);
}

void Stitch::updateLocation(Wound& wound, Vec2 at) {
    const Vec2 inWound = wound.sprite->toLocal(toGlobal(at));
    // The wound must still have a point left. At most one is taken for each touch event, and only
    // where the event lies, not along the path from the last one.
    if (math::distance(inWound, wound.currentDot().position) <= radius * wound.sprite->scale.x) makeCurrentPoint(wound);
    if (wound.thread) updateThread(*wound.thread, at);
    if (!wound.isDone()) return;
    // Once the last point is made, the wound lets go of the touch and the next wound's dot lights
    // up.
    currentWound = nullptr;
    checkWoundFinished();
}

void Stitch::makeCurrentPoint(Wound& wound) {
    revealMarkers();
    TargetDot& dot = wound.currentDot();
    // The position has to be read before the dot is removed and the count moves on, as
    // `currentDot` then means the next one.
    const Vec2 point = toLocal(dot.toGlobal({}));
    dot.removeAnimated();
    wound.dots[wound.pointsMade] = nullptr;
    const int number = static_cast<int>(++wound.pointsMade);

    // Two points make a stitch, so points 1 and 2 show frame 0, points 3 and 4 frame 1. The last
    // point shows the final frame whatever its number.
    wound.sprite->frame = wound.isDone() ? wound.sprite->frameCount() - 1 : (number - 1) / 2;
    playSample(number == 1 || number % 2 == 0 ? "stitch_poke:sound" : "stitch_pull:sound");
    passThread(wound, point);
    if (!wound.isDone()) wound.currentDot().activate();
    minigame().scoreEffect(point, 1, false);
    minigame().incMinigameScore();

    if (minigame().tutorialActive) advanceTutorial(wound);
    if (boss) {
        minigame().removeResidentMessage();
        boss = bossStepStitching;
    }
}

void Stitch::passThread(Wound& wound, Vec2 through) {
    // `pointsMade` already includes this point. The last one relies on a thread left by an earlier
    // point.
    if (wound.isDone()) return wound.thread->remove();
    // An even point pins the thread down, keeps it as `prevThread` and starts a stippled one. The
    // next odd point fades both and starts a plain thread.
    const bool closesStitch = wound.pointsMade % 2 == 0;
    if (closesStitch) {
        updateThread(*wound.thread, through);
        wound.prevThread = wound.thread;
    } else {
        fadeAway(wound.thread, threadFadeMs);
        fadeAway(wound.prevThread, threadFadeMs);
    }
    wound.thread =
        addFineSprite(*this, imageOf(closesStitch ? "stitch_thread_stipple" : "stitch_thread"), through, anchors::top);
    wound.thread->scale.x = wound.sprite->scale.x;
}

void Stitch::onFinish() {
    // A wound left unfinished at the end still has a loose thread.
    for (Wound& wound : builtWounds) fadeAway(wound.thread, 200);
}

void Stitch::hideMarkers() {
    areMarkersHidden = true;
    forEachDescendant<TargetDot>([](TargetDot& dot) { dot.alpha = 0; });
}

void Stitch::revealMarkers() {
    // Only the first call after `hideMarkers` has an effect. The dots then appear one after
    // another, the third starting 80 ms after the first.
    if (!std::exchange(areMarkersHidden, false)) return;
    double delay = 0;
    forEachDescendant<TargetDot>([&](TargetDot& dot) {
        dot.animate({{.delay = delay, .alpha = 1, .duration = 300, .ease = Ease::InOut}});
        delay += markerRevealGapMs;
    });
}

void Stitch::advanceTutorial(const Wound& wound) {
    const int step = wound.isDone() ? Closing : FirstPoint + static_cast<int>(wound.pointsMade);
    Minigame& container = minigame();
    // After three points the step is 1 + 3 = `FreePlay`. A fourth would give 5, the number of
    // `Closing`, so further points are ignored until the wound is done.
    if (step > FreePlay && !wound.isDone()) return;

    removeArrow(container.tutorialState);
    container.tutorialState = step;
    const auto& [expression, spot] = tutorialMessages[step - 1];
    container.showResidentMessage(tutorialId(step), expression,
                                  step == Closing ? Minigame::Answer::Ok : Minigame::Answer::None, spot);
    if (step == Closing) {
        container.clickAnywhereToCloseOk = false;
    } else {
        placeArrow(step, wound.currentDot(), arrowOffset);
    }
}

}  // namespace cw
