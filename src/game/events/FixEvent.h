#pragma once

#include "game/events/Event.h"

namespace cw {

/// A room object that an event may use; it has no behaviour of its own.
class EventObject : public Object {};
/// The fix event makes an item of every one of these.
class FixableObject : public EventObject {};
class ClickFixableObject : public EventObject {};

struct FixItem : EventItem {
    using EventItem::EventItem;

    /// How far the whole repair is, from 0 to 1.
    double fraction() const;

    /// The work that a step takes, and how much of the current one is done, in ms.
    double fixAmount = 0;
    double progress = 0;
};

/// Broken objects that the heroine repairs. The work may be broken off for other things, and taken up again.
class FixEvent : public EventOf<FixItem> {
public:
    static void describe(ClassInfo<FixEvent>& info);
    double getProgress() const override;

    /// Starts the work on every item in place of the event.
    Handler<bool(Object&, WorkTask&)> fixObject_onWorkStart;

protected:
    std::string_view matchingItemType() const override { return "FixableObject"; }
    void onItemsGathered() override;
    void setupChallenge() override;
    void onItemShown(EventItem& item) override;
    void advance(double ms) override;
    void restoreItem(EventItem& item) override;
    void onItemDone(EventItem* item) override;

private:
    void installHandlers(FixItem& item);
    void onItemClick(FixItem& item);
    void onWorkStart(FixItem& item, WorkTask& task);
    /// Returns whether the work ends.
    bool onWorkUpdate(FixItem& item, WorkTask& task, double ms);
    void onWorkEnd(FixItem& item, WorkTask& task);
    void updateFixAppearance(FixItem& item);
    /// The picture for that much of the repair: one of the item's `base_animations`, or else one of its frames.
    void showStage(FixItem& item, double fraction);

    double fixAmount = 10000;
    bool addExclamationMarks = false;
    bool resetProgressOnCancel = false;
    bool allowCancel = true;
    bool doProgressBars = true;
    bool matchItemAppearance = true;
    std::string linkedObjectForFrameIncrease;
    std::string workSoundId;
    std::string clickSoundId;
    std::string workFinishSound;
    std::string onItemShowFloater;
    // For objects that give none of their own.
    std::string workAnimation = "work";
    double workAnimationFrameTime = 200;
    std::optional<Direction> workDirection;
};

}  // namespace cw
