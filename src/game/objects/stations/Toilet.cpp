#include "game/objects/stations/Toilet.h"

#include "engine/tasks/TaskSystem.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"

namespace cw {

bool Toilet::onClick() {
    Character* hero = level().hero.get();
    if (!hero) return false;
    hero->addTask({{"class", "WalkToTask"}, {"target", *this}});
    hero->addTask({{"class", "SitTask"}, {"chair", *this}});
    hero->addTask({{"class", "PlayDefaultAnimationTask"}});
    level().taskSystem().queueCall(*hero, [hero] { hero->playIdleAnimations = false; });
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
