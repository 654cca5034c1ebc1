/*
 * Each task here makes one call on the engine's sound manager or on the level's music. Single
 * sounds and loops go to the manager, music and mood to the level. The two fades may then stay for
 * their duration.
 */
#include "game/tasks/SoundTasks.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "game/level/BaseLevel.h"

namespace cw {

void PlaySoundTask::describe(ClassInfo<PlaySoundTask>& info) {
    info.field("sound", &PlaySoundTask::sound);
}

void PlaySoundTask::perform() {
    require(!sound.empty(), "Need to add sound");
    // A skip still checks the name above, but plays nothing.
    if (!isSkipping()) engine().sound().playSample(sound, SampleSettings::fromTable(description()));
}

void LoopSoundTask::describe(ClassInfo<LoopSoundTask>& info) {
    info.field("sound", &LoopSoundTask::sound);
}

void LoopSoundTask::perform() {
    require(!sound.empty(), "Need to add sound");
    engine().sound().loopSample(actorAs<GameNode>(), sound);
}

void StopLoopSoundTask::perform() {
    // The loop was started under the actor, so without one there is nothing to look up.
    if (actor) engine().sound().stopLoopSample(*actor);
}

void PlayMusicTask::describe(ClassInfo<PlayMusicTask>& info) {
    info.field("music", &PlayMusicTask::music);
    info.field("mood", &PlayMusicTask::mood);
    info.field("quickFade", &PlayMusicTask::quickFade);
}

void PlayMusicTask::perform() {
    // Whatever is not given keeps the level's present value: a mood alone passes the current music
    // on again.
    level().setMusicAndMood(music.value_or(level().music()), mood.value_or(level().musicMood()), quickFade);
}

void FadeMusicTask::describe(ClassInfo<FadeMusicTask>& info) {
    info.field("volume", &FadeMusicTask::volume);
}

bool FadeMusicTask::start() {
    level().fadeMusic(volume, duration);
    // With `wait` unset this returns true, and the task runs on.
    return !wait.value_or(false);
}

bool StopAllMusicTask::start() {
    level().stopAllMusic();
    return !wait.value_or(false);
}

}  // namespace cw
