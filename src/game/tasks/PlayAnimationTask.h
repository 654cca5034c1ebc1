#pragma once

#include "game/objects/Playback.h"
#include "game/tasks/LevelTask.h"

namespace cw {

/// Plays a named animation on the actor, which plays on after the task. The task lasts its `duration`, and with `wait`
/// also until the counted cycles are over; an endless loop is not waited for.
class PlayAnimationTask : public LevelTask {
public:
    static void describe(ClassInfo<PlayAnimationTask>& info);

    std::string animation;
    /// A negative `frameTime` stretches counted cycles over the duration.
    PlayOptions options{.frameTime = usualFrameTime};
    /// Looped on the actor while the task runs, with the description's `volume`, `pitch` and `pan`.
    std::string loopSound;

protected:
    bool start() override;
    bool update(double ms) override;
    bool skip() override;
    void finish() override;
    void cancel() override { finish(); }
};

}  // namespace cw
