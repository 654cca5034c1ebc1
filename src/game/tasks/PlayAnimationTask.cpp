/*
 * Starts a named animation on the actor and, if asked, a looped sound with it. The animation is
 * the sprite's and may outlast the task, while the sound is stopped in finish(), which cancel()
 * goes through too. update() first lets the time run out and then, with `wait`, holds on until the
 * sprite has stopped cycling.
 */
#include "game/tasks/PlayAnimationTask.h"

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "game/objects/SpriteExt.h"

namespace cw {

void PlayAnimationTask::describe(ClassInfo<PlayAnimationTask>& info) {
    info.field("animation", &PlayAnimationTask::animation);
    info.field("cycles", &PlayAnimationTask::options, &PlayOptions::cycles);
    info.field("frameTime", &PlayAnimationTask::options, &PlayOptions::frameTime);
    info.field("whenFinished", &PlayAnimationTask::options, &PlayOptions::whenFinished);
    info.field("reversed", &PlayAnimationTask::options, &PlayOptions::reversed);
    // "default" leaves it to the animation, which plays on in stories; only false keeps it still there.
    info.property(
        "playDuringStory", [](const PlayAnimationTask& task) { return Value(task.options.playDuringStory); },
        [](PlayAnimationTask& task, const Value& value) {
            task.options.playDuringStory = value == Value("default") ? PlayOptions().playDuringStory : !value.isFalse();
        });
    info.field("loopSound", &PlayAnimationTask::loopSound);
}

bool PlayAnimationTask::start() {
    SpriteExt& sprite = actorAs<SpriteExt>();
    sprite.playAnimation(animation, options);
    // Comes after playAnimation(), so that it applies to the animation just started. It needs both
    // a duration and a positive count of cycles to share it among.
    if (options.frameTime < 0 && duration > 0 && options.cycles > 0) sprite.matchFrameTimeTo(duration);
    if (!loopSound.empty()) engine().sound().loopSample(sprite, loopSound, SampleSettings::fromTable(description()));
    return true;
}

bool PlayAnimationTask::update(double ms) {
    // An endless task passes this check at once, so `wait` and the cycling alone decide when it
    // ends.
    if (!Task::update(ms) && !isEndless()) return false;
    return !wait.value_or(false) || !actorAs<SpriteExt>().isCyclingAnimation();
}

bool PlayAnimationTask::skip() {
    actorAs<SpriteExt>().finishCycleAnimation();
    return true;
}

void PlayAnimationTask::finish() {
    if (actor && !loopSound.empty()) engine().sound().stopLoopSample(*actor);
}

}  // namespace cw
