#pragma once

#include "engine/tasks/TaskGroup.h"

namespace cw {

/// The root of a running cutscene, event visit or scripted sequence. What is chained to it with `atEnd` runs after the
/// host's `onAnimationFinished`.
class TasksAnimation : public TaskGroup {
public:
    static void describe(ClassInfo<TasksAnimation>& info);

    /// The nodes among the animation's actors and parameters that still exist.
    std::vector<GameNode*> getActors() const;

    std::string id;
    std::string name;
    std::string room;
    std::string area;
    bool isGameplay = false;
    /// "-" stands for no mood.
    std::optional<std::string> musicMoodStart;
    std::optional<std::string> musicMoodEnd;
    /// The mood that played when the animation started; the host keeps it here.
    std::string musicMoodEnd_original;
    /// "default", "all", "none" or a sprite's name.
    std::string resetEmotionsOnFinish = "default";

protected:
    bool start() override;
    void finish() override;

private:
    friend class TaskSystem;

    std::vector<Handle<GameNode>> cast;
};

}  // namespace cw
