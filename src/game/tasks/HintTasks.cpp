/*
 * Passes hint arrows to the game's `hints`, which hold them, so an arrow is not tied to the task
 * that placed it and is removed by its `arrowId`.
 */
#include "game/tasks/HintTasks.h"

#include "core/ClassInfo.h"
#include "engine/nodes/GameNode.h"
#include "game/Game.h"

namespace cw {

void HintArrowTask::describe(ClassInfo<HintArrowTask>& info) {
    // The step is the arrow's record.
    info.reads({"arrowId", "offset", "shadowAlpha"});
    info.field("sprite", &HintArrowTask::sprite);
}

bool HintArrowTask::start() {
    Table arrow = description();
    // Replaces the reference in the copied record with the node itself.
    arrow.set("sprite", sprite.isGiven() ? resolve(sprite) : actor.get());
    game().hints.placeArrow(HintArrow::fromTable(arrow));
    return true;
}

void RemoveHintArrowTask::describe(ClassInfo<RemoveHintArrowTask>& info) {
    info.field("arrowId", &RemoveHintArrowTask::arrowId);
}

bool RemoveHintArrowTask::start() {
    game().hints.removeArrow(arrowId, isSkipping());
    return true;
}

}  // namespace cw
