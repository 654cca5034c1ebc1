#pragma once

#include "core/Convert.h"
#include "game/events/Event.h"

namespace cw {

/// A visitor who needs the heroine again and again. Cutscenes named "ep<episode>_<day>_event_<step>" play each visit
/// and report back with triggers; the event counts, times, and makes the visitor clickable.
class AnimationsEvent : public Event {
public:
    static void describe(ClassInfo<AnimationsEvent>& info);

    /// Null unless the visitor is waiting to be clicked.
    Object* waitingVisitor() const { return eventObject && eventObject->clickable ? eventObject.get() : nullptr; }
    double getProgress() const override { return (currentCheckUpId - 1.0) / nrOfAnimations; }
    bool handleTrigger(std::string_view trigger, Table& meta) override;
    bool isCalling() const override {
        return isRunning() && !areAllItemsDone() && (waitingVisitor() || checkUpStatus == Status::Clicked);
    }

    /// Serves a click on the visitor in place of the event.
    Handler<void(Object& visitor)> eventObject_onClick;

protected:
    void setupChallenge() override;
    void advance(double ms) override;
    int getNumItemsTodoTotal() const override { return nrOfAnimations; }
    bool areAllItemsDone() const override { return currentCheckUpId > nrOfAnimations; }
    void eventEnd() override { dismissVisitor(); }
    void releaseObjects() override;

private:
    /// A served visitor is walking out; one whose visit timed out has walked out.
    enum class Status { Offscreen, CheckingUp, Clicked, WalkingOut, WalkOut };

    bool useTimers() const { return pause.max > 0; }
    /// Plays the step's cutscene for this visit, or else for any; returns whether there is one.
    bool playStep(std::string_view step);
    void findVisitor();
    void startWalkIn();
    void onArrived();
    void onVisitorClick();
    void onServed();
    void timeOutWalkOut();
    void onGoneUnserved();
    /// Gives the visitor back as they were.
    void dismissVisitor();

    std::string eventObjectId;
    std::vector<std::string> numberedIds;
    int nrOfAnimations = 5;
    /// Before each visit, in ms. Without one, the next visitor is there at once.
    Range pause;
    double timeOutDuration = 0;
    bool failOnTimeOut = false;
    bool walkOutOnEventWOn = false;

    /// The number of the visit that is going on or comes next.
    int currentCheckUpId = 1;
    Status checkUpStatus = Status::Offscreen;
    Handle<Object> eventObject;
    /// Holds the visitor's own click handler while the event has replaced it.
    std::optional<Handler<void()>> ownClick;
    double stateTimer = 0;
    double stateOnScreenTimer = 0;
};

}  // namespace cw
