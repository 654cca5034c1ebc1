#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Geometry.h"

namespace cw {

class Character;
class IngredientButton;
class Object;
class WorkTask;

/// An object that ingredient buttons feed: a cooker, or a button that they refill. A feeder names it in
/// `notifyObjectId` and offers it every step of its life first. No answer lets the feeder go on by itself.
class NotifyObject {
public:
    using Answer = std::optional<bool>;
    using Name = std::optional<std::string>;
    /// The objects that a search has passed, so that objects which feed each other end it.
    using Visited = std::vector<const Object*>;

    virtual Name notify_getIngredientNameForLogic(const IngredientButton&) const { return {}; }
    virtual Name notify_getIngredientNameForTrayIcon(const IngredientButton&) const { return {}; }
    virtual Name notify_getIngredientNameForHints(const IngredientButton&) const { return {}; }

    virtual void notify_onBecomeAvailable() {}
    virtual void notify_onDecay() {}
    virtual void notify_onDeactivate() {}

    /// Any answer ends the click.
    virtual Answer notify_onClick(IngredientButton&) { return {}; }
    virtual Answer notify_allowWork(IngredientButton&, Character&) { return {}; }
    virtual Answer notify_checkTrayAvailable(IngredientButton&, WorkTask&) { return {}; }
    /// True: this object has started the work. False refuses it.
    virtual Answer notify_onWorkStart(IngredientButton&, WorkTask&) { return {}; }
    /// True ends the work early.
    virtual bool notify_onWorkUpdate(IngredientButton&, WorkTask&, double) { return false; }
    /// Any answer keeps the feeder from committing.
    virtual Answer notify_onWorkFinish(IngredientButton&, WorkTask&) { return {}; }
    /// Offers the product, which shows at the screen point. True takes it; false loses the compound.
    virtual Answer notify_onCommit(WorkTask&, IngredientButton&, const std::string&, Vec2) { return {}; }
    virtual bool notify_isValidProductForCommit(WorkTask&, IngredientButton&, std::string_view) { return false; }
    /// False hides the feeder from the search for its ingredient.
    virtual bool notify_getObjectThatCanMakeIngredient(const IngredientButton&, std::string_view) { return true; }
    /// Whether this object gives its feeders a part in the level, whatever their own ingredient.
    virtual bool needsFeeders(Visited& visited) const = 0;

    // Use chains: what to click first to get an ingredient.

    virtual IngredientButton* getObjectThatCanMakeIngredient(std::string_view ingredient) = 0;
    /// The first button to click so that this object supplies `supplied`; null when it does not supply that.
    virtual IngredientButton* getObjectInUseChainOf(const Object& supplied, Visited& visited) = 0;
    /// Asks every other object of the room.
    static IngredientButton* findInUseChainOf(const Object& supplied, Visited& visited);

protected:
    ~NotifyObject() = default;

    /// Notes the object; false when the search has been there before.
    static bool visit(const Object& object, Visited& visited);
};

}  // namespace cw
