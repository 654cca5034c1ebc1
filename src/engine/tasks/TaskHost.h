#pragma once

#include <string_view>

#include "core/Value.h"

namespace cw {

class GameNode;
class Task;
class TasksAnimation;

/// What a `TaskSystem` needs from the place its tasks play in.
class TaskHost {
public:
    /// The node of that name, or null.
    virtual GameNode* resolveSprite(std::string_view name) = 0;
    /// What an entry of an animation's `actors` stands for, created when it is missing.
    virtual Value resolveAnimationActor(const Value& entry, const Table& params) = 0;
    /// While true, the actors of running animations start nothing from their queues. A skip ends when it turns false.
    virtual bool isStoryMode() const = 0;
    /// Whether a task queued now is a step of the story, which a skip races through.
    virtual bool storyOwnsNewTasks() const { return isStoryMode(); }

    virtual void onTaskStart(Task&) {}
    virtual void onTaskFinish(Task&) {}
    virtual void onTaskCancel(Task&) {}
    virtual void onAnimationStarted(TasksAnimation&) {}
    virtual void onAnimationFinished(TasksAnimation&) {}

protected:
    ~TaskHost() = default;
};

}  // namespace cw
