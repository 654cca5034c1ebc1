/*
 * Finds the button to click first to get an object supplied, by asking the suppliers in the room's
 * game layer; the shared `visited` list ends a search that would go in circles.
 */
#include "game/objects/NotifyObject.h"

#include <algorithm>

#include "game/level/BaseLevel.h"
#include "game/objects/Object.h"

namespace cw {

bool NotifyObject::visit(const Object& object, Visited& visited) {
    if (std::ranges::count(visited, &object) > 0) return false;
    visited.push_back(&object);
    return true;
}

IngredientButton* NotifyObject::findInUseChainOf(const Object& supplied, Visited& visited) {
    if (!visit(supplied, visited)) return nullptr;
    return supplied.level().gameLayer().traverse([&](GameNode& node) {
        auto* supplier = dynamic_cast<NotifyObject*>(&node);
        return supplier && &node != &supplied ? supplier->getObjectInUseChainOf(supplied, visited) : nullptr;
    });
}

}  // namespace cw
