/*
 * Interpolates linearly between two values over elapsed milliseconds, which the owner must feed in
 * through `advance`.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace cw {

/// A volume that moves evenly to a target.
class Ramp {
public:
    explicit Ramp(double start) : from(start), to(start) {}

    void moveTo(double target, double ms) {
        // Read before the other fields change, so a ramp redirected midway goes on from where it
        // is.
        from = value();
        to = target;
        elapsedMs = 0;
        durationMs = ms;
    }
    void advance(double ms) { elapsedMs += ms; }

    bool hasArrived() const { return elapsedMs >= durationMs; }
    double value() const { return hasArrived() ? to : std::lerp(from, to, elapsedMs / durationMs); }
    double remainingMs() const { return std::max(0.0, durationMs - elapsedMs); }

private:
    double from;
    double to;
    double elapsedMs = 0;
    double durationMs = 0;
};

}  // namespace cw
