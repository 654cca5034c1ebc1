/*
 * Queues the heroine's walk and sitting down as tasks, and holds back her idle animations until
 * she leaves the seat; the door just flips between two frames.
 */
#include "game/objects/stations/Toilet.h"

#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/tasks/CharacterTasks.h"
#include "game/tasks/LookTasks.h"
#include "game/tasks/WalkToTask.h"

namespace cw {

bool Toilet::onClick() {
    Character* hero = level().hero.get();
    if (!hero) return false;
    TaskSystem& tasks = level().taskSystem();
    tasks.queue<WalkToTask>(*hero).target = Value(*this);
    tasks.queue<SitTask>(*hero).chair = {.node = Handle<GameNode>(*this)};
    tasks.queue<PlayDefaultAnimationTask>(*hero);
    // Queued behind the other tasks, not run on the click, so she keeps her idle animations until
    // she has sat down.
    tasks.queueCall(*hero, [hero] { hero->playIdleAnimations = false; });
    return true;
}

void Toilet::onLeave(Character& character) {
    character.playIdleAnimations = true;
}

bool ToiletDoor::onClick() {
    frame = 1 - frame;
    return true;
}

}  // namespace cw
