#pragma once

/// Accelerated motion along one axis. Times are in ms, speeds in units per second, accelerations per second squared.
namespace cw::math {

/// The speed after braking, which never reverses the direction.
double reduceSpeed(double ms, double speed, double accDec);

struct Motion {
    double pos = 0;
    double speed = 0;
};

struct MotionLimits {
    double maxSpeed = 0;
    double accInc = 0;
    double accDec = 0;
    /// Without it, a target behind leaves the speed as it is.
    bool allowMoveBack = true;
    bool onlyBreak = false;
};

/// One step towards the target, braking in time. A step that reaches the target stops on it.
Motion calcNewSpeedAndPos(double ms, Motion motion, double target, const MotionLimits& limits);

}  // namespace cw::math
