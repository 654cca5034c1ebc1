/*
 * Shows the same scan twice and hides a random number of spots, each drawn on one copy only. A tap
 * is tested at its own place and at the mirrored place, so either copy will do. A found spot is
 * marked done, scored and ticked off on both copies, and then the tutorial moves on if it is
 * running.
 */
#include "game/minigames/games/CheckScan.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "game/minigames/Minigame.h"

namespace cw {
namespace {

constexpr Vec2 leftScan{395, 505};
constexpr Vec2 toRightScan{800, 0};
// Halfway between the centres of the two copies, at x = 795.
constexpr double midX = leftScan.x + toRightScan.x / 2;

constexpr double arrowShadowAlpha = 1;
constexpr Vec2 cornerMessagePosition{1638.59, 177.92};
enum TutorialStep { Introduction = 1, Explanation, FirstSpot, FreePlay };

}  // namespace

void CheckScan::describe(ClassInfo<CheckScan>& info) {
    info.field("scan", &CheckScan::scan);
    info.field("numDecals", &CheckScan::numDecals);
    info.field("decals", &CheckScan::decals);
    info.field("positions", &CheckScan::positions);
}

// Shifts rather than reflects: 495 becomes 1295, and 1295 becomes 495 again, so applying it twice
// leads back to the start.
Vec2 CheckScan::mirrored(Vec2 at) {
    return at.x < midX ? at + toRightScan : at - toRightScan;
}

void CheckScan::onShow() {
    minigame().setBackground("checkscan_background");
    for (Vec2 at : {leftScan, mirrored(leftScan)}) addSprite(imageOf("checkscan_" + scan), at, anchors::center);
    // Drawn once, because the spots, the check boxes and the goal must agree on the number.
    const int count = static_cast<int>(engine().random(numDecals));
    addSpots(count);
    checks = CheckBoxRow(*this, count);
    minigame().goal = count;
}

void CheckScan::addSpots(int count) {
    std::vector<std::string> pictures = decals;
    // Listing the pictures twice lets each be used for up to two spots, while a position is used
    // only once.
    pictures.insert(pictures.end(), decals.begin(), decals.end());
    require(count <= std::ssize(pictures) && count <= std::ssize(positions), "There are too few spots to choose from");

    Random& random = engine().random;
    random.shuffle(pictures);
    random.shuffle(positions);
    for (int i = 0; i < count; ++i) {
        // The positions are given for the left copy, and about half the spots are moved to the
        // right one.
        const Vec2 at = random(1, 2) == 1 ? mirrored(positions[i]) : positions[i];
        allSpots.push_back({addSprite(imageOf("checkscan_" + pictures[i]), at, anchors::center)});
    }
}

void CheckScan::onTouchBegin(Vec2 at) {
    // The middle line belongs to neither copy.
    if (at.x == midX) return;
    const auto found = std::ranges::find_if(allSpots, [&](const Spot& spot) {
        return !spot.done && (spot.sprite->isInside(toGlobal(at)) || spot.sprite->isInside(toGlobal(mirrored(at))));
    });
    if (found == allSpots.end()) return;
    markFound(*found);
    // Comes after markFound, since advanceTutorial asks whether this find has finished the game.
    if (minigame().tutorialActive) advanceTutorial();
}

void CheckScan::markFound(Spot& spot) {
    spot.done = true;
    minigame().incMinigameScore();
    minigame().scoreEffect(*spot.sprite);
    popCheckMark(*this, spot.sprite->position);
    popCheckMark(*this, mirrored(spot.sprite->position));
    checks.tickNext();
}

void CheckScan::onStart() {
    if (!isTutorialStep(Introduction)) return;
    tellAndWait(1, -2, Vec2{700.43, 279.97});
}

void CheckScan::onResidentClick() {
    Minigame& container = minigame();
    if (isTutorialStep(Introduction)) {
        container.tutorialState = Explanation;
        tellAndWait(2, 2, Vec2{1026.28, 258.49});
    } else if (isTutorialStep(Explanation)) {
        container.tutorialState = FirstSpot;
        tell(3, -1, cornerMessagePosition);
        Sprite& spot = *allSpots.front().sprite;
        placeArrow(1, spot, {0, spot.size().y / 3}, arrowShadowAlpha);
    } else {
        container.onTutorialFinished();
    }
}

void CheckScan::advanceTutorial() {
    Minigame& container = minigame();
    // Any find leads to free play, but only the one made in step FirstSpot gets the message for a
    // first find. If it also finished the game, the closing message takes precedence.
    const bool wasFirst = std::exchange(container.tutorialState, FreePlay) == FirstSpot;
    removeArrow(1);
    if (container.finished()) {
        tellAndWait(5, -4, cornerMessagePosition);
    } else if (wasFirst) {
        tell(4, -2, cornerMessagePosition);
    } else {
        container.removeResidentMessage();
        container.setExpression(-3);
    }
}

}  // namespace cw
