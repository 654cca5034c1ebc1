/*
 * Turns animation records and lists of step descriptions into trees of tasks, and answers which
 * animations are under way. `createAnimation` finds the record and resolves its actors into
 * `values`, `newAnimation` makes the root, and `createTaskTree` fills it, putting those values
 * into the steps. Every animation sits inside an outer group in `trees`, as the first step of its
 * first stage, and `animations` relies on that position.
 */
#include <algorithm>

#include "core/ClassRegistry.h"
#include "engine/Engine.h"
#include "engine/nodes/GameNode.h"
#include "engine/tasks/TaskSystem.h"
#include "engine/tasks/TasksAnimation.h"

namespace cw {
namespace {

/// The step with every field that is a key of `values` replaced. Numbers stay, since actors are listed under those.
Table fillInParameters(const Table& step, const Table& values) {
    Table filled = step;
    for (const auto& [key, value] : step.fields()) {
        // With `hero` in `values`, a step's `actor = "hero"` becomes the hero's node. Were numbers
        // replaced as well, a duration of 2 would turn into the actor listed under 2. Tables
        // nested in the step are not searched.
        if (!value.isNumber() && !values.at(value).isAbsent()) filled.set(key, values.at(value));
    }
    filled.set("isScripted", true);
    return filled;
}

}  // namespace

TablePtr TaskSystem::getAnimationDesc(std::string_view id) const {
    return findAnimationDesc(engine.globals, id);
}

TablePtr findAnimationDesc(const Table& globals, std::string_view id) {
    TablePtr found;
    for (const char* listName : {"animationsList", "animationsDesc"}) {
        const TablePtr list = globals[listName].tablePtr();
        if (!list) continue;
        list->forEach([&](const Value&, const Value& record) {
            // The first match wins, so a record in `animationsList` hides one with the same id in
            // `animationsDesc`.
            if (!found && record["id"].isString() && record["id"].string() == id) found = record.tablePtr();
        });
    }
    return found;
}

TasksAnimation* TaskSystem::createAnimation(std::string_view id, const Table& params, TasksAnimation* root) {
    const TablePtr record = id.empty() ? nullptr : getAnimationDesc(id);
    if (!record) return nullptr;
    // This writes to the record in the globals, not to a copy, so the name is still there the next
    // time the animation is created.
    if (fieldOf<std::string>(*record, "name").empty()) record->set("name", id);

    Table values = params;
    if (const TablePtr actors = (*record)["actors"].tablePtr()) {
        actors->forEach([&](const Value& key, const Value& entry) {
            // The host sees only the caller's `params`, not the actors resolved so far. An actor
            // replaces a parameter with the same key.
            const Value actor = host.resolveAnimationActor(entry, params);
            // Fails before `newAnimation` is called, so a missing actor leaves no half-built tree
            // behind.
            require(!actor.isAbsent(), entry.toString() + " is not a value (" + key.toString() + ")");
            values.set(key, actor);
        });
    }

    if (root) {
        root->copySetupTable(*record);
    } else {
        root = &newAnimation(*record, values);
    }
    // False makes the top list run in sequence.
    createTaskTree(*root, fieldOf(*record, "tasks", Table()), values, false);
    return root;
}

TasksAnimation& TaskSystem::createSequentialAnimation(const Table& taskList, std::string_view name, const Table& actors,
                                                      bool exclusive, bool allowAutoSkip) {
    TasksAnimation& root = newAnimation(
        {{"name", name.empty() ? "seq. animation" : name}, {"exclusive", exclusive}, {"allowAutoSkip", allowAutoSkip}},
        actors);
    createTaskTree(root, taskList, actors, false);
    return root;
}

TasksAnimation& TaskSystem::newAnimation(const Table& desc, const Table& values) {
    auto animation = engine.classes().construct<TasksAnimation>("TasksAnimation");
    setUp(*animation, desc);
    values.forEach([&](const Value&, const Value& value) {
        // Parameters that are not nodes, such as numbers or text, are passed over.
        if (GameNode* node = value.objectAs<GameNode>()) animation->cast.emplace_back(node);
    });

    // The outer group gives steps chained to the animation's end a place to stand: they are no
    // part of the animation, but follow it in the same tree.
    auto tree = engine.classes().construct<TaskGroup>("TaskGroup");
    setUp(*tree, {});
    return static_cast<TasksAnimation&>(trees.emplace_back(std::move(tree))->place(std::move(animation), 0));
}

// For the list A, {B, C}, D with `simultaneous` false, A runs first, then B and C together, then
// D. A list nested beside B would again run in sequence.
void TaskSystem::createTaskTree(TaskGroup& root, const Table& taskList, const Table& values, bool simultaneous) {
    Task* current = nullptr;
    const auto place = [&](const Table& desc) {
        // `current` is the last step that was built. If the next one fails, it stays as it is, and
        // the step after that is chained to it.
        current = !current ? &root.add(desc) : simultaneous ? &current->also(desc) : &current->atEnd(desc);
    };
    for (const Value& entry : taskList.list()) {
        // A step that cannot be built is left out, so that the story around it still reaches its end.
        engine.log.guard([&] {
            const Table& step = entry.table();
            if (step["taskEnabled"].isFalse()) return;
            if (step["tasks"].isTable()) {
                // Works on a copy, so the record keeps its own `class`. The group's own fields are
                // passed on without parameters filled in; that happens to the plain steps inside
                // it.
                Table groupDesc = step;
                groupDesc.set("class", "TaskGroup");
                place(groupDesc);
                createTaskTree(static_cast<TaskGroup&>(*current), step["tasks"].table(), values, !simultaneous);
            } else if (step["class"] != Value("TaskGroup")) {
                place(fillInParameters(step, values));
            }
        });
    }
}

std::vector<TasksAnimation*> TaskSystem::animations() const {
    std::vector<TasksAnimation*> running;
    for (const auto& tree : trees) {
        Task& root = *tree->stages.front().front();
        // Once the animation itself is over, its tree may live on for the chained steps, but it no
        // longer counts here, and `isHeld` stops holding its actors' queues on its account.
        if (tree->isPending() && root.isPending()) running.push_back(static_cast<TasksAnimation*>(&root));
    }
    return running;
}

bool TaskSystem::isInAnimation(const GameNode& node) const {
    return std::ranges::any_of(animations(), [&](const TasksAnimation* animation) {
        return std::ranges::any_of(animation->cast, [&](const Handle<GameNode>& member) { return member == &node; });
    });
}

}  // namespace cw
