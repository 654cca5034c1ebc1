/*
 * Links a button to the object it feeds, held in notifyObject. The name getters and chain searches
 * run on the feeder and ask the fed object through NotifyObject, while the notify_ methods run on
 * the fed button and act on the feeder passed to them. An answer from the fed object takes the
 * place of the feeder's own handling.
 */
#include <algorithm>

#include "game/level/GameLevel.h"
#include "game/level/Products.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Throw.h"

namespace cw {

NotifyObject* IngredientButton::getNotifyObject() const {
    return dynamic_cast<NotifyObject*>(notifyObject.get());
}

// An empty name is an answer too: a fed button gives "" for the tray icon, and that stands. Only a
// missing answer falls back to ingredientName.
std::string IngredientButton::nameFor(Name (NotifyObject::*ask)(const IngredientButton&) const) const {
    const NotifyObject* fed = getNotifyObject();
    return fed ? (fed->*ask)(*this).value_or(ingredientName) : ingredientName;
}

std::string IngredientButton::getIngredientNameForLogic() const {
    return nameFor(&NotifyObject::notify_getIngredientNameForLogic);
}

std::string IngredientButton::getIngredientNameForTrayIcon() const {
    return nameFor(&NotifyObject::notify_getIngredientNameForTrayIcon);
}

std::string IngredientButton::getIngredientNameForHints() const {
    return nameFor(&NotifyObject::notify_getIngredientNameForHints);
}

NotifyObject::Name IngredientButton::notify_getIngredientNameForLogic(const IngredientButton& feeder) const {
    return feeder.ingredientName;
}

NotifyObject::Name IngredientButton::notify_getIngredientNameForHints(const IngredientButton& feeder) const {
    return feeder.ingredientName;
}

bool IngredientButton::needsFeeders(Visited& visited) const {
    // A button met twice ends the walk, so a ring of buttons feeding each other cannot recurse for
    // ever.
    if (!visit(*this, visited)) return false;
    if (isUsedByDecree) return *isUsedByDecree;
    const auto* shift = ancestor<GameLevel>();
    const NotifyObject* fed = getNotifyObject();
    return !shift || shift->usesIngredient(ingredientName) || (fed && fed->needsFeeders(visited));
}

NotifyObject::Answer IngredientButton::notify_onWorkStart(IngredientButton& feeder, WorkTask& task) {
    if (feeder.state() != State::Available || !feeder.allowIngredientWork_forNotifyObject()) return false;
    // The feeder's onWorkStart returns this answer at once, so no ingredient is started on the
    // tray for a refill.
    if (stock.usesStock && !allowRestockOverload && stock.isFull()) return feeder.refuse(task, "refuse:sound");
    feeder.defaultOnWorkStart(task);
    return true;
}

NotifyObject::Answer IngredientButton::notify_onCommit(WorkTask&, IngredientButton& feeder, const std::string&, Vec2) {
    const std::string copy = throwProductCopy ? productImage(level(), feeder.ingredientName) : feeder.imageId();
    // Stock rises at once, but its display waits for the time that throwCopy returns. A feeder
    // worth 3 adds 3 units here, yet gives up only one item of its own.
    incStock(*this, feeder.worth, throwCopy(level(), copy, feeder.getProductCenter(), getProductCenter()));
    level().hooks.onRestock(feeder.name, feeder.worth);
    feeder.defaultOnCommit();
    return true;
}

bool IngredientButton::canBeUsedInChain() const {
    return clickable && currentState == State::Available && checkStock();
}

bool IngredientButton::blocksUseChain() const {
    return !clickable && currentState == State::Prepare && checkStock();
}

IngredientButton* IngredientButton::getFirstObjectInUseChain(Visited& visited) {
    if (canBeUsedInChain()) return this;
    // A button that is still preparing and not clickable ends the search with null. Otherwise the
    // search goes on to what supplies this button.
    return blocksUseChain() ? nullptr : findInUseChainOf(*this, visited);
}

IngredientButton* IngredientButton::getObjectThatCanMakeIngredient(std::string_view ingredient) {
    if (ingredient != ingredientName) return nullptr;
    NotifyObject* fed = getNotifyObject();
    // The fed object can only veto: the result is this button or null, not the object it returns.
    return !fed || fed->notify_getObjectThatCanMakeIngredient(*this, ingredient) ? this : nullptr;
}

IngredientButton* IngredientButton::getObjectInUseChainOf(const Object& supplied, Visited& visited) {
    return notifyObject.get() == &supplied ? getFirstObjectInUseChain(visited) : nullptr;
}

}  // namespace cw
