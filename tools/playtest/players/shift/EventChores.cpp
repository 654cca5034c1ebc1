/*
 * Turns the running event into chores, which are appended to the caller's list. An event class
 * with its own way of asking has its own branch in addEventChores, and the others are read item by
 * item. Each chore made here is Hurry or FollowHint and names no patient; the planner prices both
 * kinds before it looks at one. Deliveries also rely on productsOrderedByEvent, which looks up the
 * running event again by itself.
 */
#include "playtest/players/shift/EventChores.h"

#include "game/characters/Character.h"
#include "game/events/AnimationsEvent.h"
#include "game/events/DeliverEvent.h"
#include "game/events/HiddenObjectEvent.h"
#include "game/events/KeepItUpEvent.h"
#include "game/events/PackageDeliveryEvent.h"
#include "game/level/GameLevel.h"
#include "game/level/Order.h"
#include "game/level/Tray.h"

namespace cw::playtest {
namespace {

using Kind = Chore::Kind;

// An item at 0.6 is left alone, one at 0.5 is a hint, and one at 0.3 is a hurry. An item at
// exactly 0.55 is not refilled yet.
constexpr double refillBelow = 0.55;
constexpr double refillAtOnceBelow = 0.35;

// Null both when the level has no event, since the cast of a null pointer is null, and when its
// event is not running.
Event* runningEvent(GameLevel& level) {
    auto* event = dynamic_cast<Event*>(level.event.get());
    return event && event->isRunning() ? event : nullptr;
}

void addRefills(const KeepItUpEvent& event, std::vector<Chore>& chores) {
    for (const DrainingItem* item : event.typedItems()) {
        if (!item->draining || item->drained || item->level >= refillBelow) continue;
        chores.push_back({item->level < refillAtOnceBelow ? Kind::Hurry : Kind::FollowHint, item->obj.get()});
    }
}

// A bin that can take something off the tray is a hurry. A product still to be fetched is a hint,
// and only while the tray has room and holds none of it, so one piece is fetched at a time. Two
// bins that wait for the same product add its source twice.
void addDeliveries(GameLevel& level, const DeliverEvent& event, std::vector<Chore>& chores) {
    const Tray& tray = *level.getTray(*level.hero);
    for (const Bin* bin : event.typedItems()) {
        if (bin->obj->order()->countItemsToDeliver(tray) > 0) chores.push_back({Kind::Hurry, bin->obj.get()});
    }
    for (const std::string& product : productsOrderedByEvent(level)) {
        Object* source = level.getObjectThatCanMakeIngredient(product);
        if (source && !tray.isFull() && tray.countProduct(product) == 0) chores.push_back({Kind::FollowHint, source});
    }
}

}  // namespace

void addEventChores(GameLevel& level, std::vector<Chore>& chores) {
    Event* event = runningEvent(level);
    if (!event) return;
    if (const auto* visits = dynamic_cast<AnimationsEvent*>(event)) {
        if (Object* visitor = visits->waitingVisitor()) chores.push_back({Kind::Hurry, visitor});
    } else if (const auto* packages = dynamic_cast<PackageDeliveryEvent*>(event)) {
        if (Object* courier = packages->waitingCourier()) chores.push_back({Kind::Hurry, courier});
    } else if (const auto* bars = dynamic_cast<KeepItUpEvent*>(event)) {
        addRefills(*bars, chores);
    } else if (const auto* bins = dynamic_cast<DeliverEvent*>(event)) {
        addDeliveries(level, *bins, chores);
    } else {
        // A search event has no branch of its own; it differs from the other item events only in
        // this flag, which goes on each of its chores.
        const bool isHidden = dynamic_cast<HiddenObjectEvent*>(event) != nullptr;
        for (const auto& item : event->items()) {
            const bool isOpen = item->shownForEvent && !item->done && item->obj && item->obj->clickable;
            if (isOpen) chores.push_back({.kind = Kind::FollowHint, .object = item->obj.get(), .isHidden = isHidden});
        }
    }
}

std::vector<std::string> productsOrderedByEvent(GameLevel& level) {
    std::vector<std::string> products;
    const auto* event = dynamic_cast<DeliverEvent*>(runningEvent(level));
    // Without a running deliver event the loop goes over an empty list. Products open in several
    // bins stay in the result once for each.
    for (const Bin* bin : event ? event->typedItems() : std::vector<Bin*>()) {
        const std::vector<std::string>& open = bin->obj->order()->openProducts();
        products.insert(products.end(), open.begin(), open.end());
    }
    return products;
}

}  // namespace cw::playtest
