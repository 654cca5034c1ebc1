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
    void onItemShown(EventItem& item) override;
};

}  // namespace cw
