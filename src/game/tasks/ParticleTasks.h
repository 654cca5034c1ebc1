#pragma once

#include "game/tasks/LevelTask.h"

namespace cw {

class ParticleEffect;

/// Starts the particle `effect`. The description may give the effect's `name`, `library`, `alpha`, `scale`, `play`,
/// `loop`, `maxIdleTime` and `speedMultiplier`. With `wait` the task lasts its `duration`, or else as long as the
/// effect.
class ParticleTask : public LevelTask {
public:
    static void describe(ClassInfo<ParticleTask>& info);

    std::string effect;
    /// A node, a sprite's name or "topLayer"; by default the level's particle node.
    NodeRef parent;
    /// In the space that the parent stands in; by default where its floaters start.
    std::optional<Vec2> position;
    /// True drops the effect when the task ends; false keeps it even once it has died out.
    std::optional<bool> removeWhenFinished;
    /// The ms that the effect is run ahead.
    std::optional<double> initialTime;
    bool neverIdle = false;

protected:
    bool start() override;
    bool update(double ms) override;
    void finish() override;
    void cancel() override { finish(); }

private:
    GameNode& findParent() const;

    Handle<ParticleEffect> running;
};

/// Ends the effect called `name`, over `duration` or else for as long as it takes to die out.
class RemoveParticleTask : public LevelTask {
public:
    static void describe(ClassInfo<RemoveParticleTask>& info);

    std::string name;
    /// True lets the last particles die out after the task. Otherwise the effect is dropped at the task's end, and with
    /// false it goes on emitting until then.
    std::optional<bool> stopEmitting;
    bool fade = false;

protected:
    bool start() override;
    bool update(double ms) override;
    void finish() override;

private:
    Handle<ParticleEffect> running;
    double startAlpha = 1;
};

}  // namespace cw
