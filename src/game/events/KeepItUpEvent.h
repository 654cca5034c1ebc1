#pragma once

#include "game/events/Event.h"

namespace cw {

struct DrainingItem : EventItem {
    using EventItem::EventItem;

    /// From 1, full, to 0.
    double level = 1;
    /// False from the click until the refill is over.
    bool draining = false;
    /// The bar has run empty, for good.
    bool drained = false;
};

/// Bars that drain, on people or devices, and that the heroine's work fills again. It is won by holding out to the end
/// of its `duration`, or else of the shift, and lost once all bars are empty.
class KeepItUpEvent : public EventOf<DrainingItem> {
public:
    static void describe(ClassInfo<KeepItUpEvent>& info);
    KeepItUpEvent() { won = true; }

    /// The lowest bar.
    double getProgress() const override;

    // Asked first; true, or any answer, takes over from the event's own handling of a refill.
    Handler<std::optional<bool>(Object&, WorkTask&)> event_onWorkStart;
    Handler<bool(Object&, WorkTask&, double ms)> event_onWorkUpdate;
    Handler<bool(Object&, WorkTask&)> event_onWorkFinish;

protected:
    void setupChallenge() override;
    void onItemShown(EventItem& item) override;
    void advance(double ms) override;

private:
    void onItemClick(DrainingItem& item);
    bool onWorkStart(DrainingItem& item, WorkTask& task);
    void onWorkFinish(DrainingItem& item, WorkTask& task);
    void resumeDraining(DrainingItem& item);
    void drain(DrainingItem& item, double ms);

    /// What is left of the time limit, in ms; 0 or less for none.
    double duration = 40000;
    double initialProgress = 1;
    double blinkStartFraction = 0.16;
    int numDrainedObjects = 0;
};

}  // namespace cw
