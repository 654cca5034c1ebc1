/*
 * These steps steer the story and its nodes: they fire triggers, copy, change and remove nodes,
 * preload pictures and hold a list. Several read the raw `description()` next to their declared
 * fields, so a step's record can carry fields that are meant for a trigger or a target node. From
 * `start`, false ends a step at once; from `update`, true ends it.
 */
#include "game/tasks/ControlTasks.h"

#include "core/ClassInfo.h"
#include "core/Serializer.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "game/level/BaseLevel.h"
#include "game/objects/SpriteExt.h"

namespace cw {
namespace {

Table without(Table fields, std::initializer_list<const char*> keys) {
    for (const char* key : keys) fields.set(key, {});
    return fields;
}

}  // namespace

void TriggerTask::describe(ClassInfo<TriggerTask>& info) {
    info.field("trigger", &TriggerTask::trigger);
}

bool TriggerTask::start() {
    // The three live values are set after the description is taken, so they replace fields of the
    // same names.
    Table meta = description();
    meta.set("root", *this);
    meta.set("actor", actor.get());
    meta.set("duration", duration);
    level().fireTrigger(trigger, std::move(meta));
    // A duration of 500 keeps the step running, while 0 ends it as soon as the trigger is fired.
    return duration > 0;
}

void CopyTask::perform() {
    const GameNode& original = actorAs<GameNode>();
    Table desc{{"class", original.className()}, {"name", fieldOf(description(), "name", original.name)}};
    for (const char* key : {"traits", "base", "section", "sections", "defaultAnimation", "gender", "direction", "pivot",
                            "position", "scaleX", "scaleY", "rotation", "alpha", "color"}) {
        desc.set(key, original.getField(key));
    }
    GameNode* copy = level().add(desc);
    require(copy, "Could not copy " + original.toString());
    // These two are not among the fields copied above, so they are carried over once the copy
    // exists.
    copy->anchor = original.anchor;
    copy->floor = original.floor;
}

void SetTask::describe(ClassInfo<SetTask>& info) {
    info.field("tgt", &SetTask::tgt);
    info.field("values", &SetTask::values);
}

void SetTask::perform() {
    GameNode* target = resolve(tgt);
    if (!target) target = actor.get();
    if (!target) {
        throw Fault("Must provide a target to put values table on: '" + values.toString() + "' " +
                    serialize("self", description(), 0));
    }
    // The left-out keys address the task and not the target. This goes before `values`, so a field
    // given in both places ends up as `values` has it.
    target->copySetupTable(without(description(), {"actor", "values", "tgt"}));

    // Inside the text, `actor` means the target found above, which may differ from the task's own
    // actor.
    const Value arguments[] = {target};
    const Value record = values.isString() ? tryParseAsTable(engine(), values, {"actor"}, arguments) : values;
    if (record.isTable()) target->copySetupTable(without(record.table(), {"actor"}));
}

void RemoveTask::perform() {
    if (actor) actor->remove();
}

void PreloadIntoVideoMemoryTask::perform() {
    const auto* sprite = dynamic_cast<const Sprite*>(actor.get());
    if (!sprite) return;
    const std::string& id = sprite->imageId();
    // Only the part after the colon is loaded: "work_clock:game" preloads "game". An id without a
    // colon loads nothing.
    if (const std::size_t colon = id.find(':'); colon != std::string::npos) {
        engine().resources().preload(id.substr(colon + 1));
    }
}

void HaltTask::describe(ClassInfo<HaltTask>& info) {
    info.field("haltCondition", &HaltTask::haltCondition);
}

bool HaltTask::start() {
    skippable = false;
    // Compiled once here, so `update` only evaluates, and unreadable text fails at the start.
    compiled = Expression::compile(haltCondition, {"self", "actor"});
    require(compiled.has_value(), "HaltTask cannot read its haltCondition '" + haltCondition + "'");
    return true;
}

bool HaltTask::update(double ms) {
    Task::update(ms);
    // The order must match the names given to `compile`: `self`, then `actor`.
    const Value arguments[] = {*this, actor.get()};
    return !compiled->evaluate(engine(), arguments).isTrue();
}

}  // namespace cw
