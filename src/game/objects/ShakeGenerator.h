#pragma once

#include "core/Convert.h"
#include "engine/tasks/NodeRef.h"
#include "game/objects/Object.h"

namespace cw {

/// Moves another node round its resting point every frame, by a wave and a random jitter on each axis. It starts with
/// the level, or at once with `autoStart`.
class ShakeGenerator : public Object {
public:
    struct Axis {
        double waveAmp = 0;
        /// In radians per second.
        double waveFreq = 0;
        double randomStrength = 0;
        /// The ms between two jitters.
        Range randomDelay;
    };

    static void describe(ClassInfo<ShakeGenerator>& info);
    void init(const Table& desc) override;
    void onLevelInitialized() override;

    /// Makes the place where the object stands its resting point.
    void resetOrigin();

    /// Where absent, it is found through the description's `actor` or `target`.
    Handle<GameNode> object;
    /// Where absent, the object's position at the first frame.
    std::optional<Vec2> shakeOrigin;
    Axis xAxis{.waveAmp = 5, .waveFreq = 2, .randomStrength = 2, .randomDelay = {1, 1}};
    Axis yAxis{.waveAmp = 3, .waveFreq = 20, .randomStrength = 10, .randomDelay = {200, 200}};
    /// The phase of the waves, in seconds.
    double waveTimer = 0;
    /// The ms until the next jitter, and the present jitter, on each axis.
    double randomTimerX = 0;
    double randomTimerY = 0;
    double randomOffsetX = 0;
    double randomOffsetY = 0;
    bool active = true;

protected:
    void onTick(double ms) override;
    void layout() override;

private:
    GameNode* findObject() const;
    void jitter(const Axis& axis, double& timer, double& offset, double ms);

    NodeRef actor;
    NodeRef target;
    bool autoStart = false;
    bool hasStarted = false;
    /// Where the last frame put the object.
    std::optional<Vec2> lastPosition;
    /// A layout has run since the last frame.
    bool isLaidOut = false;
};

}  // namespace cw
