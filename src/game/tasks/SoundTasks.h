#pragma once

#include "game/tasks/LevelTask.h"

namespace cw {

/// Plays `sound` once, with the description's `volume`, `pitch` and `pan`. Silent during a skip.
class PlaySoundTask : public InstantTask {
public:
    static void describe(ClassInfo<PlaySoundTask>& info);

    std::string sound;

protected:
    void perform() override;
};

/// Loops `sound` on the actor, also during a skip.
class LoopSoundTask : public InstantTask {
public:
    static void describe(ClassInfo<LoopSoundTask>& info);

    std::string sound;

protected:
    void perform() override;
};

class StopLoopSoundTask : public InstantTask {
protected:
    void perform() override;
};

/// Changes the level's music, its mood, or both.
class PlayMusicTask : public InstantTask {
public:
    static void describe(ClassInfo<PlayMusicTask>& info);

    std::optional<std::string> music;
    std::optional<std::string> mood;
    bool quickFade = true;

protected:
    void perform() override;
};

/// Fades the music to `volume`, or to silence, over its `duration`. Here it is `wait` true that ends the task at once.
class FadeMusicTask : public LevelTask {
public:
    static void describe(ClassInfo<FadeMusicTask>& info);

    std::optional<double> volume;

protected:
    bool start() override;
};

/// Lasts its `duration`, unless `wait` is true.
class StopAllMusicTask : public LevelTask {
protected:
    bool start() override;
};

}  // namespace cw
