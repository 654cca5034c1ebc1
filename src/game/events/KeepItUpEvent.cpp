/*
 * Keeps a bar per item that drains with time and is filled again by work on its object. Showing an
 * item hooks its object's click and work handlers, and those hand the item back and forth between
 * draining and being refilled through `draining`. Each tick first counts down the time limit, then
 * drains the bars, and ends the event as won or lost. Level hooks hear of refills and of bars that
 * run empty.
 */
#include "game/events/KeepItUpEvent.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "game/challenges/ChallengeManager.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/objects/ProgressBar.h"
#include "game/tasks/WorkTask.h"

namespace cw {

void KeepItUpEvent::describe(ClassInfo<KeepItUpEvent>& info) {
    info.field("duration", &KeepItUpEvent::duration);
    info.field("initialProgress", &KeepItUpEvent::initialProgress);
    info.field("blinkStartFraction", &KeepItUpEvent::blinkStartFraction);
    info.field("numDrainedObjects", &KeepItUpEvent::numDrainedObjects);
}

void KeepItUpEvent::setupChallenge() {
    challengeManager().setupEventChallenge(100, EventMeasure::Level);
}

double KeepItUpEvent::getProgress() const {
    double lowest = 1;
    for (const DrainingItem* item : typedItems()) lowest = std::min(lowest, item->level);
    return lowest;
}

void KeepItUpEvent::onItemShown(EventItem& shown) {
    DrainingItem& item = typed(shown);
    // Checked before anything is hooked up, since `drain` divides by this number.
    require(item.setting("drainDuration").isNumber(), "The event item '" + item.name() + "' has no drainDuration");
    item.obj->handlers.onClick = [this, &item] { onItemClick(item); };
    item.obj->workHandlers.onWorkStart = [this, &item](WorkTask& task) { return onWorkStart(item, task); };
    item.obj->workHandlers.onWorkUpdate = [this, &item](WorkTask& task, double ms) {
        return event_onWorkUpdate(*item.obj, task, ms);
    };
    item.obj->workHandlers.onWorkFinish = [this, &item](WorkTask& task) { onWorkFinish(item, task); };
    item.level = initialProgress;
    createProgressBar(item, item.level);
    resumeDraining(item);
    onProgress();
}

void KeepItUpEvent::onItemClick(DrainingItem& item) {
    Object& object = *item.obj;
    // The item's own click handler runs in place of the object's; if neither has queued work, it
    // is queued here.
    item.ownClickHandler() ? item.ownClickHandler()() : void(object.onClick());
    if (!isWorkPendingOn(object)) object.onClickAddWorkTask();
    object.clickable = item.draining = false;
    hideHintArrow();
}

bool KeepItUpEvent::onWorkStart(DrainingItem& item, WorkTask& task) {
    if (item.drained) return true;
    // Either answer, true or false, goes straight back and leaves the bar as it is.
    if (const std::optional<bool> answer = event_onWorkStart(*item.obj, task)) return *answer;
    item.fadeBar(0, barFadeDuration);
    item.stopBlinkBar();
    item.draining = false;
    playWork(*item.obj, task, std::nullopt);
    const LevelHooks& hooks = level().hooks;
    hooks.onFillBarStart ? hooks.onFillBarStart(level(), *item.obj) : void(task.stayActive = true);
    return true;
}

void KeepItUpEvent::onWorkFinish(DrainingItem& item, WorkTask& task) {
    // Without the refill below, `draining` stays false until `advance` finds no work pending, and
    // the bar goes on from its old level.
    if (event_onWorkFinish(*item.obj, task)) return;
    item.obj->characterOnWorkFinish(task);
    if (item.drained) return;
    item.level = 1;
    resumeDraining(item);
    level().hooks.onFillBarEnd(level(), *item.obj);
}

void KeepItUpEvent::resumeDraining(DrainingItem& item) {
    item.obj->clickable = item.draining = true;
    item.fadeBar(1, barFadeDuration);
}

void KeepItUpEvent::advance(double ms) {
    // The win returns before any bar drains, so on the last tick it comes ahead of a loss: 10 ms
    // left and a tick of 16 give -6.
    if (duration > 0 && (duration -= ms) <= 0) return eventWon();
    for (DrainingItem* item : typedItems()) {
        if (!item->shownForEvent || item->drained || !item->obj) continue;
        // A refill that was called off leaves the bar where it was.
        if (!item->draining && !isWorkPendingOn(*item->obj)) resumeDraining(*item);
        if (item->draining) drain(*item, ms);
    }
    onProgress();
    if (numDrainedObjects >= getNumItemsTodoTotal()) eventLost();
}

void KeepItUpEvent::drain(DrainingItem& item, double ms) {
    // With a `drainDuration` of 20000, a tick of 100 ms takes 0.005 off a full bar of 1.
    item.level -= ms / item.setting("drainDuration").number();
    if (item.bar) item.bar->setProgress(item.level);
    if (item.level < blinkStartFraction) item.blinkBar();
    if (item.level >= 0) return;

    item.level = 0;
    // `advance` skips the item from now on, so it is counted once.
    item.drained = true;
    item.obj->clickable = won = false;
    ++numDrainedObjects;
    item.removeDecals(barFadeDuration);
    level().hooks.onObjectDrained(*this, *item.obj);
}

}  // namespace cw
