/*
 * Starts and stops the animation of a separate drip sprite, looked up by name on each call;
 * without such a sprite nothing happens.
 */
#include "game/objects/stations/IVChair.h"

#include "core/ClassInfo.h"
#include "game/level/BaseLevel.h"

namespace cw {
namespace {

constexpr double dripFrameTime = 100;

}  // namespace

void IVChair::describe(ClassInfo<IVChair>& info) {
    info.field("ivName", &IVChair::ivName);
    info.field("ivAnimation", &IVChair::ivAnimation);
}

void IVChair::onCureStart(double) {
    SpriteExt* drip = level().getSpriteExt(ivName);
    // The animation ignores the treatment's length: it repeats until `onCureFinish` restores the
    // default one.
    if (drip) drip->playAnimation(ivAnimation, {.cycles = endless, .frameTime = dripFrameTime});
}

void IVChair::onCureFinish() {
    if (SpriteExt* drip = level().getSpriteExt(ivName)) drip->playDefaultAnimation();
}

}  // namespace cw
