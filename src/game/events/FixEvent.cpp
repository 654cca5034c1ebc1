/*
 * Runs the event in which a character repairs objects by working on them for a time. A click
 * queues a work task; while it runs, the handlers laid on the object add up milliseconds in the
 * item's `progress`, and a full `fixAmount` makes one step. Bar, frames and event progress all
 * follow from FixItem::fraction(). The level's hooks are asked first and can replace the built-in
 * reaction.
 */
#include "game/events/FixEvent.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/tasks/TaskSystem.h"
#include "game/challenges/ChallengeManager.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/objects/ProgressBar.h"
#include "game/tasks/WorkTask.h"

namespace cw {

double FixItem::fraction() const {
    if (done) return 1;
    // With 2 steps of 4000, one of them done and 1000 into the next, the result is (1 + 0.25) / 2
    // = 0.625. A `fixAmount` of 0 would divide by zero, so it counts as nothing until the step is
    // done.
    const double ofStep = fixAmount > 0 ? std::min(1.0, progress / fixAmount) : 0;
    return (stepsDone + ofStep) / numSteps();
}

void FixEvent::describe(ClassInfo<FixEvent>& info) {
    info.field("fixAmount", &FixEvent::fixAmount);
    info.field("addExclamationMarks", &FixEvent::addExclamationMarks);
    info.field("resetProgressOnCancel", &FixEvent::resetProgressOnCancel);
    info.field("allowCancel", &FixEvent::allowCancel);
    info.field("doProgressBars", &FixEvent::doProgressBars);
    info.field("matchItemAppearance", &FixEvent::matchItemAppearance);
    info.field("linkedObjectForFrameIncrease", &FixEvent::linkedObjectForFrameIncrease);
    info.field("workSoundId", &FixEvent::workSoundId);
    info.field("clickSoundId", &FixEvent::clickSoundId);
    info.field("workFinishSound", &FixEvent::workFinishSound);
    info.field("onItemShowFloater", &FixEvent::onItemShowFloater);
    info.field("workAnimation", &FixEvent::workAnimation);
    info.field("workAnimationFrameTime", &FixEvent::workAnimationFrameTime);
    info.field("workDirection", &FixEvent::workDirection);
}

// The item's setting wins over the event's default, and a negative amount becomes 0.
// setupChallenge() and fraction() rely on the result.
void FixEvent::onItemsGathered() {
    for (FixItem* item : typedItems()) {
        item->fixAmount =
            std::max(0.0, fromValue<std::optional<double>>(item->setting("fixAmount")).value_or(fixAmount));
    }
}

void FixEvent::setupChallenge() {
    double totalFixAmount = 0;
    for (const FixItem* item : typedItems()) totalFixAmount += item->fixAmount * item->numSteps();
    // The goal is the whole working time, 24000 for three items of 4000 with 2 steps each, and at
    // least 1 when there is nothing to work off.
    challengeManager().setupEventChallenge(std::max(1.0, totalFixAmount), EventMeasure::Amount);
}

// Averages the items in list order, weighted by their steps, until the steps to do are covered.
// With 2 steps to do and single-step items at 1, 0.5 and 0, the third is left out and the result
// is 0.75. The last item counted goes in with all its steps.
double FixEvent::getProgress() const {
    int stepsLeft = getNumStepsTodo();
    int counted = 0;
    double sum = 0;
    for (const FixItem* item : typedItems()) {
        if (stepsLeft <= 0) break;
        stepsLeft -= item->numSteps();
        counted += item->numSteps();
        sum += item->fraction() * item->numSteps();
    }
    return counted == 0 ? 1 : sum / counted;
}

void FixEvent::onItemShown(EventItem& shown) {
    FixItem& item = typed(shown);
    item.progress = 0;
    installHandlers(item);
    if (addExclamationMarks) item.obj->createOverhead({{"image", "exclamation:game"}});
    if (!onItemShowFloater.empty())
        level().createGenericFloater(onItemShowFloater, getFloaterPosition(item.obj.get()), "challenge");
    // The bar must exist before updateFixAppearance() can set it.
    if (doProgressBars) createProgressBar(item, 0);
    updateFixAppearance(item);
    if (!showHintOnStart) showHint(*item.obj);
}

// The handlers outlive this call. What they capture by reference is the item, its object and the
// level's hooks, so these must live as long as the handlers stay on the object.
void FixEvent::installHandlers(FixItem& item) {
    Object& object = *item.obj;
    const LevelHooks& hooks = level().hooks;
    object.handlers.onClick = [&, this] {
        if (!hooks.event_onClick(object)) onItemClick(item);
    };
    object.workHandlers.onWorkStart = [&, this](WorkTask& task) -> std::optional<bool> {
        // This callback, when set, takes the place of both the level's hook and the built-in
        // start.
        if (fixObject_onWorkStart) return fixObject_onWorkStart(object, task);
        const std::optional<bool> answer = hooks.event_onWorkStart(object, task);
        if (!answer) onWorkStart(item, task);
        return answer;
    };
    object.workHandlers.onWorkUpdate = [&, this](WorkTask& task, double ms) {
        const std::optional<bool> answer = hooks.event_onWorkUpdate(object, task, ms);
        return answer ? *answer : onWorkUpdate(item, task, ms);
    };
    // Finishing and cancelling both lead to onWorkEnd(), which finds out for itself whether a step
    // was completed.
    object.workHandlers.onWorkFinish = [&, this](WorkTask& task) {
        if (!hooks.event_onWorkFinish(object, task)) onWorkEnd(item, task);
    };
    object.workHandlers.onWorkCancel = [&, this](WorkTask& task) {
        if (!hooks.event_onWorkCancel(object, task)) onWorkEnd(item, task);
    };
}

void FixEvent::onItemClick(FixItem& item) {
    item.obj->playSample(clickSoundId);
    Character* worker = item.obj->chooseWorkCharacter();
    if (!worker) return;
    // Keeps further clicks from queueing the same work again; onWorkEnd() or advance() turns it
    // back on. Without a worker the object stays clickable.
    item.obj->clickable = false;
    item.obj->addWorkTaskFor(*worker);
    item.obj->removeOverhead();
}

void FixEvent::advance(double) {
    // Work that is called off while it is still queued tells nobody.
    for (FixItem* item : typedItems()) {
        const bool isOpen = item->shownForEvent && !item->done && item->obj;
        if (isOpen && !item->obj->clickable && !isWorkPendingOn(*item->obj)) item->obj->clickable = true;
    }
}

void FixEvent::onWorkStart(FixItem& item, WorkTask& task) {
    hideHintArrow();
    Object& object = *item.obj;
    const WorkStyle own = object.workStyle();
    task.worker().direction = own.direction.value_or(workDirection.value_or(Direction::Up));
    task.worker().playAnimation(
        own.animation.empty() ? workAnimation : own.animation,
        {.cycles = endless, .frameTime = own.play.frameTime > 0 ? own.play.frameTime : workAnimationFrameTime});
    // Only the rest is left to do: work broken off at 1500 of 4000 resumes with 2500, unless
    // `resetProgressOnCancel` cleared it.
    task.duration = item.fixAmount - item.progress;
    item.fadeBar(1, barFadeDuration);
    object.loopSample(object.workSoundId.value_or(workSoundId));
}

bool FixEvent::onWorkUpdate(FixItem& item, WorkTask& task, double ms) {
    // The task's clock and this sum round differently, and must not leave a sliver of work over.
    item.progress = task.hasExpired() ? item.fixAmount : item.progress + ms;
    updateFixAppearance(item);
    onProgress();
    // True means that the work should stop: the amount is reached, the worker has other work
    // waiting and may leave, or the event or shift is over. It is tested after onProgress(), so a
    // decision made in there counts at once.
    return item.progress >= item.fixAmount || (allowCancel && task.worker().pendingWorkTaskWithCount() > 0) ||
           isCompleted() || level().phase() == GameLevel::Phase::Finished;
}

void FixEvent::onWorkEnd(FixItem& item, WorkTask& task) {
    Object& object = *item.obj;
    const bool isStepDone = task.isWorking() && item.progress >= item.fixAmount;
    // Cleared before the step is booked, or the full amount would count on top of it: 1 of 2 steps
    // would show as (1 + 1) / 2 instead of 0.5.
    if (isStepDone || resetProgressOnCancel) item.progress = 0;
    // Stands before stepDone(), so that a hide() in the course of it has the last word.
    object.clickable = true;
    object.stopLoopSample();
    if (isStepDone) stepDone(item);
    if (item.done) {
        item.tellObject("stateChange");
        object.playSample(workFinishSound);
    }
    updateFixAppearance(item);
    // stepDone() may have decided the event.
    if (isRunning()) onProgress();
    if (task.actor) object.characterOnWorkFinish(task);
}

void FixEvent::updateFixAppearance(FixItem& item) {
    if (item.bar) item.bar->setProgress(item.fraction());
    // Only an explicit false in the record opts out, and the bar moves regardless.
    if (matchItemAppearance && !item.record["matchEventAppearance"].isFalse()) showStage(item, item.fraction());
}

void FixEvent::showStage(FixItem& item, double fraction) {
    Object& object = *item.obj;
    const auto stages = fromValue<std::optional<std::vector<std::string>>>(item.setting("base_animations"));
    if (stages && !stages->empty()) {
        // Rounds down, so the last stage waits for completion: of three stages, the second starts
        // at 0.5 and the third at 1.
        const std::string& stage = (*stages)[static_cast<std::size_t>(fraction * (stages->size() - 1))];
        // An unchanged stage must not restart its animation or call the hook on every update.
        if (std::exchange(object.defaultAnimation, stage) == stage) return;
        object.playDefaultAnimation();
        return item.tellObject("stateChange");
    }
    // An object that goes away when it is fixed needs no frame for that state.
    const int last = std::max(0, object.frameCount() - 1);
    // With 5 frames, a fraction of 0.8 gives frame 3, and frame 4 needs 1. If the item hides when
    // done, 0.8 already gives frame 4, and the minimum keeps 1 from reaching frame 5.
    const int frame = std::min(last, static_cast<int>(fraction * (hideItemOnDone ? last + 1 : last)));
    if (std::exchange(object.frame, frame) == frame) return;
    if (Object* linked = level().getObject(linkedObjectForFrameIncrease)) linked->frame = frame;
    item.tellObject("stateChange");
}

void FixEvent::restoreItem(EventItem& item) {
    Event::restoreItem(item);
    if (!item.obj) return;
    item.obj->removeOverhead();
    Character* worker = item.obj->chooseWorkCharacter();
    if (item.done || !worker) return;
    bool wasCalledOff = false;
    for (WorkTask* task : tasks().tasksOf<WorkTask>(*worker)) {
        // Her work on other objects stays queued.
        if (task->workObject() != item.obj.get()) continue;
        tasks().cancelTask(*task);
        wasCalledOff = true;
    }
    // The handlers that would have ended her work pose are the object's own again. One who is busy elsewhere, or
    // walking, keeps what she is doing rather than being turned round on the spot.
    if (!wasCalledOff) return;
    worker->direction = Direction::Down;
    worker->playDefaultAnimation();
}

void FixEvent::onItemDone(EventItem* item) {
    Event::onItemDone(item);
    showStage(typed(*item), 1);
}

}  // namespace cw
