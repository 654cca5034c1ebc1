/*
 * Gathers the products that can be asked for in a shift and answers questions about them from that
 * list and from the objects in the room. Trigger entries lead through the treatments to
 * `possibleProducts`, which the product and ingredient checks then search. The other shared state
 * is the heroine's tray: starting tasks reach it through their actor, while a removal is put to
 * the product's source first and then to the event.
 */
#include <algorithm>

#include "core/Convert.h"
#include "engine/tasks/Task.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/level/LevelEvent.h"
#include "game/level/Order.h"
#include "game/level/Products.h"
#include "game/level/RoomScene.h"
#include "game/level/Tray.h"
#include "game/objects/IngredientButton.h"

namespace cw {

using Names = std::vector<std::string>;

// A product that is already listed is not added twice, but its settings are still filled in if it
// has none. Settings made earlier are kept.
void GameLevel::addPossibleProduct(const std::string& product) {
    if (!isValidProduct(product)) possibleProducts.push_back(product);
    productSettings->setDefault(product, defaultPoductSettings);
}

void GameLevel::collectPossibleProducts() {
    for (const Value& entry : triggers->list()) {
        for (const std::string& need : fieldOf(entry.table(), "todo", Names())) {
            const Value& treatment = (*treatments)[need];
            if (!treatment.isTable()) {
                // A need without a treatment record counts as a product only by its leading '#':
                // `#tea` is added, `tea` is passed over.
                if (need.starts_with('#')) addPossibleProduct(need);
                continue;
            }
            for (const std::string& product : fieldOf(treatment.table(), "products", Names())) {
                addPossibleProduct(product);
            }
        }
    }
}

bool GameLevel::isValidProduct(std::string_view product) const {
    return std::ranges::find(possibleProducts, product) != possibleProducts.end();
}

bool GameLevel::isValidProductOrStart(std::string_view start) const {
    return std::ranges::any_of(possibleProducts, [&](const auto& each) { return isProductOrStartOf(start, each); });
}

bool GameLevel::usesIngredient(std::string_view ingredient) const {
    return std::ranges::any_of(possibleProducts, [&](const auto& each) { return isIngredientOf(ingredient, each); });
}

void GameLevel::giveHeroATray() {
    heroTray = levelScene().add<Tray>({{"name", "tray"}, {"layer", Scene::hudLayer}}, *this, *hero);
}

Tray* GameLevel::getTray(const GameNode& actor) const {
    const bool fetchesForHer = actor.getField("sharesTray").isTrue();
    // `||` binds tighter than `?:`, so either condition is enough to get the tray.
    return &actor == hero.get() || fetchesForHer ? heroTray.get() : nullptr;
}

Tray& GameLevel::requireTray(const GameNode* actor) const {
    Tray* tray = actor ? getTray(*actor) : nullptr;
    // A null actor and an actor without a tray end in the same fault, so callers get a reference
    // that needs no check.
    if (!tray) throw Fault("Actor '" + (actor ? actor->toString() : "nil") + "' does not have a tray!");
    return *tray;
}

void GameLevel::onTaskStart(Task& task) {
    if (!task.actor || !task.affectsGameplay || !task.shouldCheckForCompound) return;
    // Uses `getTray`, not `requireTray`: tasks of characters without a tray also start here and
    // must not raise a fault.
    if (Tray* tray = getTray(*task.actor)) tray->checkCompoundIngredients(task);
}

bool GameLevel::onRemoveProductFromTray(Tray& tray, const TrayProduct& product) {
    const TrayRemoval bySource =
        product.source ? product.source->onRemoveProductFromTray(tray, product) : TrayRemoval{};
    if (bySource.halt || !event) return bySource.handled;
    // With no answer from the event, the source's stands. If the source says handled and the event
    // answers not handled, the result is false.
    return event->onRemoveProductFromTray(tray, product).value_or(bySource).handled;
}

bool GameLevel::onDeliver(Order& order, const Names& productsDelivered, Object& owner) {
    return event && event->onDeliver(order, productsDelivered, owner);
}

int GameLevel::getNumTimedProductOrdered(std::string_view product) const {
    int count = 0;
    for (const Patient* patient : patients()) count += patient->order() ? patient->order()->countProduct(product) : 0;
    return count;
}

IngredientButton* GameLevel::getObjectThatCanMakeIngredient(std::string_view ingredient) const {
    return gameLayer().traverse([&](GameNode& node) -> IngredientButton* {
        auto* supplier = dynamic_cast<NotifyObject*>(&node);
        IngredientButton* maker = supplier ? supplier->getObjectThatCanMakeIngredient(ingredient) : nullptr;
        // Starts empty for each node, so what one supplier's chain has visited does not affect the
        // next one's.
        NotifyObject::Visited visited;
        return maker ? maker->getFirstObjectInUseChain(visited) : nullptr;
    });
}

// Compares the button's own name and follows no use chain, unlike the search above.
IngredientButton* GameLevel::getIngredientWithName(std::string_view ingredient) const {
    return gameLayer().traverse([&](GameNode& node) {
        auto* button = dynamic_cast<IngredientButton*>(&node);
        return button && button->ingredientName == ingredient ? button : nullptr;
    });
}

}  // namespace cw
