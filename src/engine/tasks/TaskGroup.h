#pragma once

#include "engine/tasks/Task.h"

namespace cw {

/// A step that holds other steps, and ends when they all have. They stand in stages: the steps of a stage run together,
/// and a stage starts when the one before it has ended.
class TaskGroup : public Task {
public:
    static void describe(ClassInfo<TaskGroup>& info);
    /// Adds a step that starts with the group. `Task::also` and `Task::atEnd` add the further ones.
    Task& add(const Table& desc);
    /// The same for a step built in C++, for the actor given or none.
    template <class T, class... Args>
    T& add(GameNode* stepActor, Args&&... args) {
        return static_cast<T&>(add(std::make_unique<T>(std::forward<Args>(args)...), stepActor));
    }

    bool wantsClick() const override;

protected:
    bool update(double ms) override;
    /// A group is never skipped as a whole: its steps are, one by one.
    bool skip() override { return false; }
    bool click() override;
    void cancel() override;

private:
    friend class Task;
    friend class TaskSystem;

    Task& add(std::unique_ptr<Task> step, GameNode* stepActor);
    Task& place(std::unique_ptr<Task> task, std::size_t stage);
    std::size_t stageOf(const Task& task) const;
    bool advanceStage(double ms);

    std::vector<std::vector<std::unique_ptr<Task>>> stages;
    std::size_t currentStage = 0;
};

}  // namespace cw
