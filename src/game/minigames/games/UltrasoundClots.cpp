/*
 * Runs a search in which a lens reveals clots and wears them down while it is held near them.
 * `onShow` builds the scan and deals out the clots; the touch handlers move the lens through
 * `grip`, and `onTick` does the work while it is held. Each such tick drops the clots destroyed
 * earlier, damages those in reach, then gives feedback by sound and rings. The boss variants share
 * this loop but score scan time or keep adding worms. Nothing can be grabbed until
 * `minigameStarted` is set.
 */
#include "game/minigames/games/UltrasoundClots.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Engine.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/boss/BossLines.h"

namespace cw {
namespace {

constexpr double parkedY = -630;
constexpr double liftedY = -550;
// Applied to a squared distance: with a reach of 100, the laser sounds within about 87.
constexpr double laserShareOfReachSq = 0.75;
constexpr double laserIntervalMs = 1000;
constexpr double pingRange = 1200;
constexpr double pingIntervalMs = 1200;
constexpr double pulseGapShare = 0.29;
constexpr double parasiteIntervalMs = 1000;
constexpr double tremble = 4;

// Steps are not text numbers: `GrabLens` is entered again with text 3 or 4 when the lens is
// released too early.
enum TutorialStep { GrabLens = 1, Search, HoldStill, FreePlay = 5, Closing };
enum HintArrowId { HandleArrow = 1, ClotArrow };
constexpr Vec2 firstSpot{1267.98, 204.78};
constexpr Vec2 laterSpot{1615.31, 254.91};
constexpr Vec2 arrowOffset{0, 20};

}  // namespace

void UltrasoundClots::describe(ClassInfo<UltrasoundClots>& info) {
    info.field("scanScale", &UltrasoundClots::scanScale);
    info.field("acceptedDistanceSq", &UltrasoundClots::acceptedDistanceSq);
    info.field("numClots", &UltrasoundClots::numClots);
    info.field("clotStrength", &UltrasoundClots::clotStrength);
    info.field("limb", &UltrasoundClots::limb);
    info.field("positions", &UltrasoundClots::positions);
    info.field("scanImage", &UltrasoundClots::scanImage);
    info.field("scanTimeGoal", &UltrasoundClots::scanTimeGoal);
    info.field("animateGlassStart", &UltrasoundClots::animateGlassStart);
    info.field("onlyOneTarget", &UltrasoundClots::onlyOneTarget);
    info.field("maxParasites", &UltrasoundClots::maxParasites);
}

void UltrasoundClots::onShow() {
    Minigame& container = minigame();
    container.setBackground(boss ? "boss_background" : "ultrasound_" + container.skinTone("light") + "_" + limb);
    const int count = static_cast<int>(engine().random(numClots));
    // With `scanTimeGoal` the score is counted in milliseconds, otherwise in destroyed clots.
    container.goal = scanTimeGoal.value_or(count);
    scanner.emplace(*this, imageOf(scanImage.empty() ? "ultrasound_" + limb + "_scan" : scanImage), backgroundOrigin(),
                    scanScale);

    if (boss) {
        scanner->positionScan({size().x / 2, parkedY});
        // Without `animateGlassStart` the glass stays invisible and parked until
        // `bringInThePeriscope` is called.
        scanner->glass->alpha = animateGlassStart ? 1 : 0;
        if (animateGlassStart) bringInThePeriscope(true);
        return;
    }
    for (int i = 0; i < count; ++i) addClot("ultrasound_clot:minigames", {}, true);
    checks = CheckBoxRow(*this, count);
    scanner->positionScan(size() / 2);
    minigameStarted = true;
}

void UltrasoundClots::bringInThePeriscope(bool isReleased) {
    playSample("ultrasound_scanner_appear:sound");
    scanner->glass->animate({{.alpha = 1, .y = size().y / 2, .duration = 500, .ease = Ease::Out},
                             {.call = [this, isReleased] { minigameStarted = isReleased; }}});
}

// Deals from a shuffled copy, so no listed place repeats until all have been used. With three
// places and five clots, the last two come from a new shuffle and share places with earlier ones.
Vec2 UltrasoundClots::dealPosition() {
    if (randomPositions.empty()) {
        require(!positions.empty(), "There is no place for a clot.");
        randomPositions = positions;
        engine().random.shuffle(randomPositions);
    }
    const Vec2 dealt = randomPositions.back();
    randomPositions.pop_back();
    return dealt;
}

Sprite& UltrasoundClots::addClot(std::string_view imageId, std::optional<Vec2> at, bool spins) {
    Sprite& sprite = scanner->clip->addSprite(imageId, at ? *at : dealPosition(), anchors::center);
    listed.push_back(
        {.sprite = sprite, .base = sprite.position, .strength = engine().random(clotStrength), .spins = spins});
    if (spins) sprite.rotation = engine().random(2 * pi);
    return sprite;
}

Sprite& UltrasoundClots::addParasite(std::optional<Vec2> at) {
    Sprite& worm = addClot("boss_worm:minigames", at, false);
    worm.pivot = Anchor::at({25, 90});
    worm.frameTime = engine().random(60, 120);
    return worm;
}

void UltrasoundClots::onStart() {
    if (!isTutorialStep(GrabLens)) return;
    tell(1, -2, firstSpot);
    placeArrow(HandleArrow, *scanner->handle, arrowOffset);
}

void UltrasoundClots::onTouchBegin(Vec2 at) {
    if (!minigameStarted) return;
    // Zeroed timers make the first ring and the first ping come in the next tick rather than after
    // a leftover wait.
    pulseTimer = 0;
    if (!scanner->isInside(toGlobal(at))) return;
    // Takes both the lens centre and the touch point, as the finger may grab the lens away from
    // its centre.
    grip.hold(scanner->centre(), at);
    scanner->fadeView(1, 120);
    pingTimer = 0;
    if (!isTutorialStep(GrabLens)) return;
    removeArrow(HandleArrow);
    enterTutorialStep(Search, 2, -3);
}

void UltrasoundClots::onTouchMove(Vec2 at) {
    if (grip.isHeld() && !minigame().finished()) scanner->positionScan(grip.follow(at));
}

void UltrasoundClots::onTouchEnd(Vec2) {
    if (!minigameStarted) return;
    scanner->fadeView(0, 300);
    grip.release();
    // Left beyond the frame, the lens could not be found again.
    if (!minigame().finished()) scanner->returnInto(localBounds());
    // Both cases go back to `GrabLens`, so the next grab starts the search again; the text depends
    // on whether a clot had been found.
    if (isTutorialStep(Search)) {
        enterTutorialStep(GrabLens, 3, -1);
    } else if (isTutorialStep(HoldStill)) {
        enterTutorialStep(GrabLens, 4, -1);
    }
}

void UltrasoundClots::onTick(double ms) {
    // Comes before the early return because animations also move the glass, before play starts and
    // after it ends, and the scan window has to keep up.
    scanner->followLens();
    if (!minigameStarted || minigame().finished()) return;
    laserTimer -= ms;
    // Worms also appear while nobody holds the lens.
    breedParasites(ms);
    if (!grip.isHeld()) return;

    // Must precede `workOnClots`: a clot that is already done would otherwise be damaged and
    // scored a second time. Erasing here also leaves the list unchanged while that method loops
    // over it.
    dropDestroyedClots();
    const Sweep sweep = workOnClots(ms);
    // Destroying a clot may have reached the goal.
    if (minigame().finished()) return liftLensAway();
    if (sweep.nearestSq) ping(std::sqrt(*sweep.nearestSq), ms);
    // The gap is 0.29 of a ring's life, 145 ms on target and 348 ms off it, so several rings
    // overlap.
    if ((pulseTimer -= ms) <= 0) pulseTimer = pulseGapShare * scanner->addPulse(sweep.isOnTarget);
    if (scanTimeGoal) countScanTime(ms);
}

void UltrasoundClots::dropDestroyedClots() {
    const std::size_t dropped = std::erase_if(listed, [](const Clot& clot) { return clot.done; });
    // The handlers run after the erasure, so they see the shortened list and may add to it.
    for (std::size_t i = 0; i < dropped; ++i) onClotDropped();
}

UltrasoundClots::Sweep UltrasoundClots::workOnClots(double ms) {
    Sweep sweep;
    for (Clot& clot : listed) {
        const double distanceSq = math::distanceSquared(clot.sprite->position, scanner->centre());
        sweep.nearestSq = std::min(distanceSq, sweep.nearestSq.value_or(distanceSq));
        if (distanceSq >= acceptedDistanceSq) continue;
        sweep.isOnTarget = true;
        damage(clot, distanceSq, ms);
        // Only a clot that survives ends the loop; if this one was destroyed, the next in reach is
        // hit in the same tick.
        if (onlyOneTarget && !clot.done) break;
    }
    return sweep;
}

void UltrasoundClots::damage(Clot& clot, double distanceSq, double ms) {
    if (distanceSq < laserShareOfReachSq * acceptedDistanceSq && laserTimer <= 0) {
        playSample("laser_loop:sound", {.volume = 0.8});
        laserTimer = laserIntervalMs;
    }
    Random& random = engine().random;
    clot.damage += ms;
    if (clot.spins) clot.sprite->rotation = random(2 * pi);
    // Shrinks from full size to 0.4: with a strength of 2000, a damage of 1000 gives 0.7. Damage
    // stays when the lens moves off.
    clot.sprite->setScale(1 - 0.6 * clot.damage / clot.strength);
    // Offset from `base`, not from the current position, so the trembling cannot make the clot
    // drift.
    clot.sprite->position = clot.base + Vec2{random(-tremble, tremble), random(-tremble, tremble)};
    if (clot.damage >= clot.strength) return destroy(clot);

    if (!isTutorialStep(Search)) return;
    enterTutorialStep(HoldStill, 5, -1);
    placeArrow(ClotArrow, *clot.sprite, arrowOffset);
}

void UltrasoundClots::destroy(Clot& clot) {
    clot.done = true;
    minigame().incMinigameScore();
    minigame().scoreEffect(*clot.sprite, 2);
    clot.sprite->animate({{.alpha = 0, .duration = 250, .remove = true}});
    checks.tickNext();

    // `Search` is included because a clot can be destroyed by its very first damage, before
    // `HoldStill` is entered.
    if (!isTutorialStep(Search) && !isTutorialStep(HoldStill)) return;
    removeArrow(ClotArrow);
    enterTutorialStep(FreePlay, 6, -3);
}

void UltrasoundClots::liftLensAway() {
    // The list is emptied at once, while the loop runs over the old contents that `std::exchange`
    // returned.
    for (const Clot& clot : std::exchange(listed, {})) clot.sprite->remove();
    // The end is held back for 1100 ms, 200 + 300 + 600 in the clip's animation below, so that the
    // lens can be seen leaving.
    minigame().allowMinigameEnd = false;
    playSample("ultrasound_scanner_appear:sound");
    scanner->glass->animate({{.delay = 400, .y = liftedY, .duration = 1000, .ease = Ease::In}});
    scanner->clip->animate({{.delay = 200, .alpha = 0, .duration = 300},
                            {.delay = 600, .call = [this] { minigame().allowMinigameEnd = true; }}});

    if (!minigame().tutorialActive) return;
    minigame().tutorialState = Closing;
    tellAndWait(7, -1, laterSpot);
}

void UltrasoundClots::ping(double distance, double ms) {
    // At 300 the closeness is 0.75, which gives a volume of 0.8 and a pitch of 1.025; from 1200 on
    // it is 0. The timer also drains faster the closer the lens is.
    const double closeness = 1 - std::min(distance / pingRange, 1.0);
    if ((pingTimer -= ms * (1 + 2 * math::scurve(closeness))) > 0) return;
    playSample("start_ultrasound:sound", {.volume = 0.2 + 0.8 * closeness, .pitch = 0.95 + 0.1 * closeness});
    pingTimer = pingIntervalMs;
}

void UltrasoundClots::countScanTime(double ms) {
    minigame().incMinigameScore(ms);
    followBossProgress(*this, minigame().score / *scanTimeGoal, 0.5, {"panic", "BOSS_BATTLE_12"});
}

void UltrasoundClots::breedParasites(double ms) {
    // Adds no more worms than the goal still needs: with a goal of 10 and a score of 7, three
    // listed worms are enough. The default `maxParasites` of 0 turns breeding off.
    if (std::ssize(listed) >= maxParasites || listed.size() + minigame().score >= minigame().goal) return;
    if ((parasiteTimer -= ms) > 0) return;
    // Adding keeps the overshoot, so the average rate does not depend on the frame length.
    parasiteTimer += parasiteIntervalMs;
    addParasite();
}

void UltrasoundClots::enterTutorialStep(int step, int text, int expression) {
    minigame().tutorialState = step;
    tell(text, expression, laterSpot);
}

}  // namespace cw
