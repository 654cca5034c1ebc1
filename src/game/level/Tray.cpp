/*
 * Keeps what a character carries: finished products by place, and the compound with the buttons
 * that gave its parts. An ingredient is started with an icon in flight, then either cancelled or
 * committed, which extends the compound and makes that icon the compound's. Committing a product
 * can take over this icon, but leaves the compound's name and sources for clearCurrentIngredients.
 * Products leave through release, which sends the icon off and drops the entry together.
 */
#include "game/level/Tray.h"

#include <algorithm>
#include <utility>

#include "core/Fault.h"
#include "game/level/GameLevel.h"
#include "game/level/Products.h"
#include "game/objects/IngredientButton.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr double flightMs = 320;

}  // namespace

int Tray::countProduct(std::string_view product) const {
    return static_cast<int>(std::ranges::count(held, product, &TrayProduct::name));
}

bool Tray::hasProducts(const std::vector<std::string>& names) const {
    // Each name's count in the list is held against its count on the tray. An empty list passes.
    return std::ranges::all_of(names,
                               [&](const auto& each) { return countProduct(each) >= std::ranges::count(names, each); });
}

bool Tray::takeProducts(const std::vector<std::string>& names, GameNode& receiver) {
    if (!hasProducts(names)) return false;
    for (const std::string& each : names) {
        // Searched anew each time because the removal before it shifted the entries; the check
        // above ensures that one is found.
        removeProductsToTarget({*std::ranges::find(held, each, &TrayProduct::name)}, receiver);
    }
    return true;
}

void Tray::removeProductsToTarget(const std::vector<TrayProduct>& leaving, GameNode& target) {
    // Walks a copy, since a caller may pass `products()` itself, which release shortens during the
    // loop.
    for (const TrayProduct& product : std::vector(leaving)) release(product.place, &target);
}

void Tray::release(int place, GameNode* target) {
    // The other products keep their places, so a gap stays until the next commit fills it.
    const auto product = std::ranges::find(held, place, &TrayProduct::place);
    if (product == held.end()) return;
    sendIcon(product->icon, target);
    held.erase(product);
}

void Tray::commitProduct(const std::string& product, Vec2 from, IngredientButton* source) {
    require(!isFull(), "There is no room on the tray for '" + product + "'");
    const std::string imageId = productImage(*level, product);
    // `compoundIcon` is set only once a source has been added, and clearing drops both, so
    // `sources.back()` is read only when there is one.
    const bool isTheCompound = source && compoundIcon && sources.back() == source;
    // Letting go of the handle keeps a later clearing of the compound from sending the product's
    // picture away.
    Sprite& icon = isTheCompound ? *std::exchange(compoundIcon, nullptr) : addIcon(imageId, from, flightMs);
    icon.setImage(imageId);
    // Takes off the plus sign that showCompound put on.
    icon.removeChildren();
    // Must come before the push, while the tray still counts as empty.
    if (held.empty()) ++loads;
    held.push_back({product, source, firstFreePlace(), icon});
}

// With places 0 and 2 taken this gives 1. On a full tray it gives `placeCount`, one past the last
// slot.
int Tray::firstFreePlace() const {
    int place = 0;
    while (std::ranges::count(held, place, &TrayProduct::place) > 0) ++place;
    return place;
}

void Tray::putBack(const TrayProduct& product) {
    // What nobody takes back is thrown away, so that the tray can always be freed.
    level->onRemoveProductFromTray(*this, product);
    release(product.place, nullptr);
}

void Tray::startIngredient(double durationMs, IngredientButton& button, bool isPassingThrough) {
    cancelIngredient();
    isJoiningFreely = isPassingThrough;
    const Vec2 from = level->toGlobal(button.compoundPosition());
    // Work of 100 ms still gets a flight of 320 ms.
    joiningIcon =
        addIcon(imageOf(button.ingredientName, button), from, std::max(durationMs, flightMs), isPassingThrough);
}

void Tray::cancelIngredient() {
    sendIcon(std::exchange(joiningIcon, nullptr), nullptr);
    isJoiningFreely = false;
}

bool Tray::commitIngredient(IngredientButton& button) {
    const std::string& ingredient = button.ingredientName;
    // An ingredient that completes a product needs a free place; one that only leads towards a
    // product does not, so a compound can be started beside a full tray.
    const bool fits = makesValidProduct(ingredient) ? !isFull() : makesValidProductOrStart(ingredient);
    const bool feedsAnother = isJoiningFreely || (!joiningIcon && button.getNotifyObject());
    if (!fits && !feedsAnother) {
        cancelIngredient();
        return false;
    }
    compound += ingredient;
    sources.emplace_back(button);
    isJoiningFreely = false;
    showCompound(button);
    return true;
}

std::vector<IngredientButton*> Tray::getCurrentIngredientList() const {
    std::vector<IngredientButton*> buttons;
    for (const Handle<IngredientButton>& source : sources) {
        // Buttons that are gone are left out, so the list can be shorter than
        // getCurrentIngredientCount says.
        if (source) buttons.push_back(source.get());
    }
    return buttons;
}

void Tray::clearCurrentIngredients() {
    sendIcon(std::exchange(compoundIcon, nullptr), nullptr);
    compound.clear();
    sources.clear();
}

void Tray::putCompoundBack() {
    if (sources.empty()) return;
    // The icon flies to the first source, and the emptied handle keeps the clearing below from
    // sending it again.
    sendIcon(std::exchange(compoundIcon, nullptr), sources.front().get());
    clearCurrentIngredients();
}

bool Tray::makesValidProduct(std::string_view ingredient) const {
    return level->isValidProduct(compound + std::string(ingredient));
}

bool Tray::makesValidProductOrStart(std::string_view ingredient) const {
    return level->isValidProductOrStart(compound + std::string(ingredient));
}

void Tray::checkCompoundIngredients(const Task& task) {
    const auto* work = dynamic_cast<const WorkTask*>(&task);
    const auto* button = work ? dynamic_cast<IngredientButton*>(work->workObject()) : nullptr;
    // An ingredient that carries the compound on leaves it alone. One that does not sends it back
    // only if it can begin something by itself.
    if (!button || makesValidProductOrStart(button->ingredientName)) return;
    if (level->isValidProductOrStart(button->ingredientName)) putCompoundBack();
}

}  // namespace cw
