/*
 * Moves a node along one random leg after another, easing it towards a spot within its rectangle
 * and flipping it when its x falls.
 */
#include "game/rooms/Swim.h"

#include "core/Convert.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "engine/nodes/GameNode.h"

namespace cw {
namespace {

constexpr Range legMs{3000, 10000};

}  // namespace

Swim::Swim(GameNode& swimmer, const Rect& area, WhenStill still) : fish(swimmer), waters(area), whenStill(still) {
    startLeg();
}

void Swim::operator()(double ms) {
    elapsedMs += ms;
    // A new leg begins at the present position with elapsedMs at 0, so time left over from the old
    // one is dropped and x stays unchanged for this frame.
    if (elapsedMs >= durationMs) startLeg();
    const double before = fish.position.x;
    fish.position = math::lerp(math::scurve(elapsedMs / durationMs), from, to);
    if (fish.position.x != before || whenStill == WhenStill::FaceRight) fish.flipHorizontal = fish.position.x < before;
}

void Swim::startLeg() {
    Random& random = fish.engine().decorationRandom;
    elapsedMs = 0;
    durationMs = random(legMs);
    from = fish.position;
    to = {random(waters.x, waters.right()), random(waters.y, waters.bottom())};
}

}  // namespace cw
