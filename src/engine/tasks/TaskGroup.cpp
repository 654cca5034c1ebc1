/*
 * Runs the steps of a group stage by stage: each `update` advances the current stage and moves on
 * once all of its steps are over. Clicks reach the current stage alone, while `cancel` aborts the
 * steps of every stage, begun or not. New steps come in through `place`, which refuses a stage
 * that has already been passed.
 */
#include "engine/tasks/TaskGroup.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "core/Fault.h"
#include "engine/tasks/TaskSystem.h"

// Callbacks may add steps while the stages are walked, so the walks go by index.

namespace cw {

void TaskGroup::describe(ClassInfo<TaskGroup>& info) {
    // Whoever builds the tree reads the steps; its depth, not `sequential`, decides whether they run in turn.
    info.reads({"tasks"});
    info.ignores({"sequential"});
}

Task& TaskGroup::add(const Table& desc) {
    return place(system().build(desc), 0);
}

Task& TaskGroup::add(std::unique_ptr<Task> step, GameNode* stepActor) {
    return place(system().prepare(std::move(step), stepActor), 0);
}

bool TaskGroup::wantsClick() const {
    return currentStage < stages.size() && std::ranges::any_of(stages[currentStage], [](const auto& task) {
               return task->isRunning() && task->wantsClick();
           });
}

bool TaskGroup::update(double ms) {
    for (; currentStage < stages.size(); ++currentStage) {
        // The next stage gets the same `ms` within the same call: in a 16 ms frame, a stage that
        // ends is followed by one that also advances by 16. A group without steps skips the loop
        // and is over at once.
        if (!advanceStage(ms)) return false;
    }
    return true;
}

bool TaskGroup::click() {
    for (std::size_t i = 0; currentStage < stages.size() && i < stages[currentStage].size(); ++i) {
        if (stages[currentStage][i]->offerClick()) return true;
    }
    return false;
}

void TaskGroup::cancel() {
    for (std::size_t stage = 0; stage < stages.size(); ++stage) {
        for (std::size_t i = 0; i < stages[stage].size(); ++i) stages[stage][i]->abort();
    }
}

Task& TaskGroup::place(std::unique_ptr<Task> task, std::size_t stage) {
    require(stage >= currentStage && !isOver(), "A step was added to a part of an animation that is over");
    if (stages.size() <= stage) stages.resize(stage + 1);
    task->group = this;
    task->belongsToStory = true;
    return *stages[stage].emplace_back(std::move(task));
}

std::size_t TaskGroup::stageOf(const Task& task) const {
    const auto holdsTask = [&](const auto& stage) {
        return std::ranges::any_of(stage, [&](const auto& each) { return each.get() == &task; });
    };
    // Gives `stages.size()` when no stage holds the task.
    return std::ranges::find_if(stages, holdsTask) - stages.begin();
}

bool TaskGroup::advanceStage(double ms) {
    bool areAllOver = true;
    for (std::size_t i = 0; i < stages[currentStage].size(); ++i) {
        // No early exit here: the steps after an unfinished one must still get their time in this
        // frame.
        if (!stages[currentStage][i]->advance(ms)) areAllOver = false;
    }
    return areAllOver;
}

}  // namespace cw
