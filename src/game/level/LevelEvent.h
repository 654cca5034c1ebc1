#pragma once

#include "engine/nodes/GameNode.h"
#include "game/level/Tray.h"

namespace cw {

class Object;
class Order;

/// What a level asks of its event, the side task of a shift. It is built from the description's `eventDesc` as a child
/// of the level, so it ticks with the room.
class LevelEvent : public GameNode {
public:
    /// Every object of the level exists.
    virtual void onInitialized() = 0;
    virtual void onShiftStart() = 0;
    /// The shift ends: first what is undecided is decided, and then the room is given back.
    virtual void onShiftFinishStart() = 0;
    virtual void onShiftFinish() {}
    /// The event hears every trigger first; true keeps it from the task system and the level.
    virtual bool handleTrigger(std::string_view trigger, Table& meta) = 0;
    /// A click on a speech balloon that neither its task, its speaker nor the level handled; true means handled.
    virtual bool onMessageClick(std::string_view, std::string_view, Object&) { return false; }
    /// A product was tapped on a tray, and its source has been asked and did not halt. An answer takes the place of
    /// the source's.
    virtual std::optional<TrayRemoval> onRemoveProductFromTray(Tray&, const TrayProduct&) { return {}; }
    /// Products were handed to an order of that owner.
    virtual bool onDeliver(Order&, const std::vector<std::string>&, Object&) { return false; }
    /// Whether somebody of the event's waits for the heroine now, so that an empty room gives the player time to
    /// answer them before the shift closes.
    virtual bool isCalling() const { return false; }
};

}  // namespace cw
