/*
 * Runs a row of visits, each going through walking in, being clicked, being served and leaving.
 * With a pause set, advance() times the walk-ins and how long a visitor waits; without one, the
 * first visit starts after setup and each served visitor is followed at once by the next.
 * Cutscenes play the steps and report back through handleTrigger(), and where a step has no
 * cutscene its follow-up is mostly called directly. While a visitor waits, the event's click
 * handler takes the place of their own, which has to be given back afterwards.
 */
#include "game/events/AnimationsEvent.h"

#include <fmt/core.h>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/tasks/TaskSystem.h"
#include "game/challenges/ChallengeManager.h"
#include "game/level/GameLevel.h"
#include "game/level/RoomScene.h"

namespace cw {

void AnimationsEvent::describe(ClassInfo<AnimationsEvent>& info) {
    info.field("eventObjectId", &AnimationsEvent::eventObjectId);
    info.numberedFields("eventObjectId", 8, &AnimationsEvent::numberedIds);
    info.field("nrOfAnimations", &AnimationsEvent::nrOfAnimations);
    // The two ends of one range. A maximum above 0 is also what switches the timed visits on.
    info.field("minNextAnimationDuration", &AnimationsEvent::pause, &Range::min);
    info.field("maxNextAnimationDuration", &AnimationsEvent::pause, &Range::max);
    info.field("timeOutDuration", &AnimationsEvent::timeOutDuration);
    info.field("failOnTimeOut", &AnimationsEvent::failOnTimeOut);
    info.field("walkOutOnEventWOn", &AnimationsEvent::walkOutOnEventWOn);
}

void AnimationsEvent::setupChallenge() {
    challengeManager().setupEventChallenge(nrOfAnimations, EventMeasure::Count);
    stateOnScreenTimer = timeOutDuration;
    if (useTimers()) {
        stateTimer = engine().random(pause);
    } else {
        // The level's scene is not ready for a cutscene until the level is built.
        after(0, [this] { startWalkIn(); });
    }
}

void AnimationsEvent::advance(double ms) {
    if (areAllItemsDone()) return;
    // Neither timer runs while a visitor is being served or is leaving, so the pause counts only
    // from the moment the status is Offscreen again.
    if (useTimers() && checkUpStatus == Status::Offscreen) {
        if ((stateTimer -= ms) > 0) return;
        // Drawn already for the pause after this visit; a visit that times out draws anew.
        stateTimer = engine().random(pause);
        checkUpStatus = Status::CheckingUp;
        startWalkIn();
    } else if (timeOutDuration > 0 && checkUpStatus == Status::CheckingUp) {
        if ((stateOnScreenTimer -= ms) > 0) return;
        stateOnScreenTimer = timeOutDuration;
        timeOutWalkOut();
    }
}

bool AnimationsEvent::playStep(std::string_view step) {
    tasks().stopSkipping();
    // On visit 4, step "start" looks for a name such as "ep2_3_event_start4" first and then for
    // "ep2_3_event_start".
    const std::string id = fmt::format("ep{}_{}_event_{}", level().id().episode, level().id().day, step);
    RoomScene& stage = level().levelScene();
    // A visit happens in the running shift, which it interrupts as little as it can.
    return stage.playInterlude(id + std::to_string(currentCheckUpId)) || stage.playInterlude(id);
}

void AnimationsEvent::findVisitor() {
    // A single id takes precedence over the numbered ones.
    std::vector<std::string> names = eventObjectId.empty() ? numberedIds : std::vector{eventObjectId};
    std::erase(names, "");
    if (names.empty()) names = {"eventObject"};
    // Visits count from 1, and the last name serves all further visits: with three names, visit 5
    // takes index min(3, 5) - 1 = 2.
    Object* found = level().getObject(names[std::min<std::size_t>(names.size(), currentCheckUpId) - 1]);
    if (found) eventObject = found;
}

void AnimationsEvent::startWalkIn() {
    findVisitor();
    if (!playStep("start")) onArrived();
    // The cutscene may have created the visitor.
    findVisitor();
}

bool AnimationsEvent::handleTrigger(std::string_view trigger, Table& meta) {
    Event::handleTrigger(trigger, meta);
    // The base class handles the trigger first and may have ended the event by now.
    if (isCompleted()) return false;
    if (trigger == "event_object_arrived") onArrived();
    if (trigger == "event_object_done") onServed();
    if (trigger == "event_object_left") checkUpStatus = Status::Offscreen;
    if (trigger == "event_object_timeout_gone") onGoneUnserved();
    return false;
}

void AnimationsEvent::onArrived() {
    // A held handler means that the visitor has arrived already. Arriving twice would store the
    // event's handler as the visitor's own.
    if (!eventObject || ownClick || checkUpStatus == Status::WalkingOut || checkUpStatus == Status::WalkOut) return;
    eventObject->clickable = true;
    ownClick = std::exchange(eventObject->handlers.onClick, [this, visitor = eventObject] {
        if (!visitor) return;
        eventObject_onClick ? eventObject_onClick(*visitor) : onVisitorClick();
    });
}

void AnimationsEvent::dismissVisitor() {
    if (!eventObject) return;
    eventObject->clickable = false;
    eventObject->removeOverhead();
    // Emptying ownClick along with the return keeps a later call from putting the handler back
    // again.
    if (ownClick) eventObject->handlers.onClick = *std::exchange(ownClick, std::nullopt);
}

void AnimationsEvent::releaseObjects() {
    if (eventObject && ownClick) eventObject->handlers.onClick = *std::exchange(ownClick, std::nullopt);
}

void AnimationsEvent::onVisitorClick() {
    // Comes before the cutscene, so that the visitor can't be clicked again while it plays.
    dismissVisitor();
    checkUpStatus = Status::Clicked;
    if (!playStep("click")) onServed();
}

void AnimationsEvent::onServed() {
    // Goes up before the progress is reported: after the first of 5 visits it is 2, which makes (2
    // - 1) / 5 = 0.2.
    ++currentCheckUpId;
    scoreItemDone(eventObject.get());
    onProgress();
    dismissVisitor();
    if (areAllItemsDone()) {
        if (walkOutOnEventWOn && useTimers()) playStep("complete");
        return eventWon();
    }
    // While the visitor walks out, onArrived() turns arrivals away; the "event_object_left"
    // trigger ends that.
    checkUpStatus = useTimers() && playStep("done") ? Status::WalkingOut : Status::Offscreen;
    findVisitor();
    if (!useTimers()) onArrived();
}

void AnimationsEvent::timeOutWalkOut() {
    checkUpStatus = Status::WalkOut;
    // A visit that timed out uses up its number too, so the next one looks for the next name and
    // cutscene.
    ++currentCheckUpId;
    dismissVisitor();
    if (!playStep("leave")) onGoneUnserved();
}

void AnimationsEvent::onGoneUnserved() {
    if (failOnTimeOut) eventLost();
    stateTimer = engine().random(pause);
    checkUpStatus = Status::Offscreen;
}

}  // namespace cw
