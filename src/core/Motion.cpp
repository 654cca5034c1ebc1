#include "core/Motion.h"

#include <algorithm>

#include "core/Curves.h"

namespace cw::math {

constexpr double msPerSecond = 1000;

double reduceSpeed(double ms, double speed, double accDec) {
    const double change = accDec * ms / msPerSecond;
    return std::abs(speed) > change ? speed - sign(speed) * change : 0;
}

Motion calcNewSpeedAndPos(double ms, Motion motion, double target, const MotionLimits& limits) {
    const double brakingDistance = motion.speed * motion.speed / (2 * limits.accDec);
    const double delta = target - motion.pos;
    const double gain = limits.accInc * ms / msPerSecond;
    if (std::abs(delta) < brakingDistance || limits.onlyBreak) {
        motion.speed = reduceSpeed(ms, motion.speed, limits.accDec);
    } else if (delta > 0) {
        motion.speed = std::min(motion.speed + gain, limits.maxSpeed);
    } else if (limits.allowMoveBack) {
        motion.speed = std::max(motion.speed - gain, -limits.maxSpeed);
    }

    const bool wasBelow = motion.pos < target;
    motion.pos += motion.speed * ms / msPerSecond;
    return wasBelow == (motion.pos < target) ? motion : Motion{target, 0};
}

}  // namespace cw::math
