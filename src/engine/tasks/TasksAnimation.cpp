/*
 * Reports the start and finish of an animation to the task system's host, and hands out the nodes
 * in its `cast`. The steps themselves are run by `TaskGroup`.
 */
#include "engine/tasks/TasksAnimation.h"

#include "core/ClassInfo.h"
#include "engine/nodes/GameNode.h"
#include "engine/tasks/TaskSystem.h"

namespace cw {

void TasksAnimation::describe(ClassInfo<TasksAnimation>& info) {
    info.field("id", &TasksAnimation::id);
    info.field("name", &TasksAnimation::name);
    info.field("room", &TasksAnimation::room);
    info.field("area", &TasksAnimation::area);
    info.field("isGameplay", &TasksAnimation::isGameplay);
    info.field("musicMoodStart", &TasksAnimation::musicMoodStart);
    info.field("musicMoodEnd", &TasksAnimation::musicMoodEnd);
    info.field("resetEmotionsOnFinish", &TasksAnimation::resetEmotionsOnFinish);
}

std::vector<GameNode*> TasksAnimation::getActors() const {
    std::vector<GameNode*> actors;
    // `cast` is filled by `TaskSystem::newAnimation` and keeps the handles of nodes that are gone,
    // so the result can be shorter than it. The pointers returned are plain ones and do not follow
    // a node's end as the handles do.
    for (const Handle<GameNode>& member : cast) {
        if (member) actors.push_back(member.get());
    }
    return actors;
}

bool TasksAnimation::start() {
    system().host.onAnimationStarted(*this);
    return true;
}

void TasksAnimation::finish() {
    system().host.onAnimationFinished(*this);
}

}  // namespace cw
