/*
 * Lets a finger push a front along a path from place 0 to place 1, while the path behind it
 * disappears. A touch near the front takes hold, and moves then carry the front on until the
 * finger lifts. Both go through updateTouch, which advances in small steps and has setProgress
 * redraw the path and, at the end, score the only point. On each tick the arrows run on along the
 * path, showing only ahead of the front.
 */
#include "game/minigames/games/Massage.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/boss/BossLines.h"

namespace cw {
namespace {

constexpr double pushStep = 0.001;
constexpr double arrowFadeShare = 0.05;

enum TutorialStep { TakeHold = 1, TakeHoldAgain, Trace, Closing };
constexpr Vec2 firstSpot{607.33, 322.94};
constexpr Vec2 tracingSpot{1392.53, 447.02};
constexpr Vec2 closingSpot{712.18, 429.12};
enum HintArrowId { FrontArrow = 1, EndArrow };

}  // namespace

void Massage::describe(ClassInfo<Massage>& info) {
    info.field("acceptDistance", &Massage::acceptDistance);
    info.field("pushDistance", &Massage::pushDistance);
    info.field("arrows", &Massage::arrowCount);
    info.field("arrowSpeed", &Massage::arrowSpeed);
    info.field("start", &Massage::start);
    info.field("lines", &Massage::lines);
    info.field("noTowel", &Massage::noTowel);
}

void Massage::onShow() {
    minigame().setBackground("cream_1_skin_" + minigame().skinTone());
    if (!noTowel) {
        addSprite(imageOf("massage_" + minigame().gender()));
        addSprite("massage_towel:minigames");
    }
    // The path has to exist before moveArrows, which reads its points and weight. The call with 0
    // ms only sets the arrows in place.
    line.emplace(*this, start, lines);
    for (int i = 0; i < arrowCount; ++i) arrows.emplace_back(addSprite("massage_arrow:minigames", {}, anchors::bottom));
    moveArrows(0);
    minigame().goal = 1;
}

void Massage::onStart() {
    if (!isTutorialStep(TakeHold)) return;
    tell(1, -2, firstSpot);
    pointAtFront();
}

void Massage::pointAtFront() {
    placeArrow(FrontArrow, *this, line->getPointAlongLines(front).position - Vec2{size().x / 2, 0});
}

void Massage::onTouchBegin(Vec2 at) {
    hasHold = updateTouch(at, acceptDistance, Push::OneStep);
    // The step is checked after the push, because a push that reaches the end has already set
    // Closing, which must not fall back to Trace.
    if (!hasHold || !(isTutorialStep(TakeHold) || isTutorialStep(TakeHoldAgain))) return;
    minigame().tutorialState = Trace;
    tell(2, -2, tracingSpot);
    removeArrow(FrontArrow);
    placeArrow(EndArrow, line->endCap(), {0, 20});
}

void Massage::onTouchMove(Vec2 at) {
    // The result is ignored, so a finger that strays from the front keeps its hold and can come
    // back to it.
    if (hasHold && !minigame().finished()) updateTouch(at, pushDistance, Push::AllTheWay);
}

void Massage::onTouchEnd(Vec2) {
    hasHold = false;
    if (!isTutorialStep(Trace)) return;
    minigame().tutorialState = TakeHoldAgain;
    tell(3, -2, tracingSpot);
    removeArrow(EndArrow);
    pointAtFront();
}

// The front advances point by point and stops at the first one out of reach, so it can't jump to a
// later stretch that happens to pass near the finger. At the end of the path nothing moves and the
// result is false.
bool Massage::updateTouch(Vec2 at, double dist, Push push) {
    std::optional<Vec2> reached;
    while (front < 1) {
        const Vec2 frontPoint = line->getPointAlongLines(front).position;
        if (math::distance(frontPoint, at) > dist) break;
        reached = frontPoint;
        setProgress(front + pushStep);
        if (push == Push::OneStep) break;
    }
    if (reached) onPushed(*reached);
    return reached.has_value();
}

void Massage::setProgress(double place) {
    front = math::clamp(place, 0, 1);
    line->showFrom(front);
    if (front < 1) return;

    minigame().scoreEffect(line->endCap());
    minigame().incMinigameScore();
    if (!minigame().tutorialActive) return;
    minigame().tutorialState = Closing;
    tellAndWait(4, 4, closingSpot);
}

void Massage::onTick(double ms) {
    moveArrows(ms);
    if (boss) followBossProgress(*this, front);
}

void Massage::moveArrows(double ms) {
    // Dividing by the weight keeps the pace equal on short and long paths: at speed 1, a path of
    // weight 5 takes 5 seconds.
    arrowLead += arrowSpeed * ms / (line->totalW() * 1000);
    for (std::size_t i = 0; i < arrows.size(); ++i) {
        // With four arrows and a lead of 0.9, the places are 0.9, 0.15, 0.4 and 0.65.
        const double place = math::mod(arrowLead + static_cast<double>(i) / arrows.size(), 1);
        const MassagePath::Point point = line->getPointAlongLines(place);
        arrows[i]->position = point.position;
        arrows[i]->rotation = point.rotation;
        arrows[i]->alpha = std::max(0.0, math::ncurve(math::inv_lerp(place, front, 1), arrowFadeShare));
    }
}

}  // namespace cw
