/*
 * Sways a node by rewriting its position every frame as a resting point plus a wave plus a held
 * random offset. Frames do nothing until the level has started or `autoStart` has stood in for
 * that. A layout only leaves a flag behind; the next frame compares positions and decides whether
 * the resting point has to move.
 */
#include "game/objects/ShakeGenerator.h"

#include <cmath>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "game/level/BaseLevel.h"

namespace cw {

void ShakeGenerator::describe(ClassInfo<ShakeGenerator>& info) {
    info.field("object", &ShakeGenerator::object);
    info.field("actor", &ShakeGenerator::actor);
    info.field("target", &ShakeGenerator::target);
    info.field("shakeOrigin", &ShakeGenerator::shakeOrigin);
    info.field("waveTimer", &ShakeGenerator::waveTimer);
    info.field("active", &ShakeGenerator::active);
    info.field("autoStart", &ShakeGenerator::autoStart);
    info.field("randomTimerX", &ShakeGenerator::randomTimerX);
    info.field("randomTimerY", &ShakeGenerator::randomTimerY);
    info.field("randomOffsetX", &ShakeGenerator::randomOffsetX);
    info.field("randomOffsetY", &ShakeGenerator::randomOffsetY);
    for (const auto& [suffix, axis] :
         {std::pair("X", &ShakeGenerator::xAxis), std::pair("Y", &ShakeGenerator::yAxis)}) {
        info.field(std::string("waveAmp") + suffix, axis, &Axis::waveAmp);
        info.field(std::string("waveFreq") + suffix, axis, &Axis::waveFreq);
        info.field(std::string("randomStrength") + suffix, axis, &Axis::randomStrength);
        info.field(std::string("randomDelay") + suffix, axis, &Axis::randomDelay);
    }
    info.method("resetOrigin", &ShakeGenerator::resetOrigin);
}

void ShakeGenerator::init(const Table& desc) {
    Object::init(desc);
    if (autoStart) onLevelInitialized();
}

void ShakeGenerator::onLevelInitialized() {
    Object::onLevelInitialized();
    randomTimerX = randomTimerY = randomOffsetX = randomOffsetY = 0;
    hasStarted = true;
}

void ShakeGenerator::resetOrigin() {
    shakeOrigin = object ? std::optional(object->position) : std::nullopt;
}

void ShakeGenerator::onTick(double ms) {
    if (!hasStarted || !active) return;
    // The search is repeated each frame until it finds something, so a target that appears late is
    // still picked up.
    if (!object) object = findObject();
    if (!object) return;
    // Only an object that a new layout has moved has a new resting point; otherwise every resize would let it drift.
    if (!shakeOrigin || (isLaidOut && lastPosition && object->position != *lastPosition)) resetOrigin();
    isLaidOut = false;

    jitter(xAxis, randomTimerX, randomOffsetX, ms);
    jitter(yAxis, randomTimerY, randomOffsetY, ms);
    waveTimer += ms / 1000;
    // Built from the resting point and not from the last position, so offsets never add up. The
    // sine starts at 0 but the cosine at 1, so the vertical wave begins at its full amplitude. The
    // default `waveFreq` of 20 gives about three swings a second.
    object->position = *shakeOrigin + Vec2{randomOffsetX + std::sin(xAxis.waveFreq * waveTimer) * xAxis.waveAmp,
                                           randomOffsetY + std::cos(yAxis.waveFreq * waveTimer) * yAxis.waveAmp};
    lastPosition = object->position;
}

void ShakeGenerator::layout() {
    Object::layout();
    // The object's own layout may come before or after this one, so the next frame looks where it was put.
    isLaidOut = true;
}

GameNode* ShakeGenerator::findObject() const {
    // The `actor` wins over the `target` when both are given.
    const NodeRef& given = actor.isGiven() ? actor : target;
    BaseLevel* level = ancestor<BaseLevel>();
    if (given.name.empty() || !level) return given.node.get();
    return level->resolveActor(given.name).objectAs<GameNode>();
}

// The timer starts at 0, so the first frame already draws an offset, which then holds until the
// delay has run out. The delay is set afresh and not added to the remainder, so a long frame draws
// once at most. With a delay of 1 and frames of 16 ms, every frame draws anew.
void ShakeGenerator::jitter(const Axis& axis, double& timer, double& offset, double ms) {
    timer -= ms;
    if (timer > 0) return;
    Random& random = engine().random;
    timer = axis.randomDelay.min == axis.randomDelay.max ? axis.randomDelay.min : random(axis.randomDelay);
    offset = random(-axis.randomStrength, axis.randomStrength);
}

}  // namespace cw
