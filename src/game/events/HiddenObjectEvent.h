#pragma once

#include "game/events/Event.h"

namespace cw {

/// A small thing to be found. It takes a click before whatever it overlaps.
class HiddenObject : public Object {
public:
    HiddenObject() { isInsidePriority = 10; }
};

/// Objects scattered over the room, each found with a click.
class HiddenObjectEvent : public Event {
protected:
    std::string_view matchingItemType() const override { return "HiddenObject"; }
    void onItemsGathered() override;
    void onItemShown(EventItem& item) override;

private:
    /// A found object still answers a click with its sound, and counts no more.
    void installClick(EventItem& item);
};

}  // namespace cw
