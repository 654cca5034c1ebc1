/*
 * Turns ingredients taken from feeder buttons into cooked products on the cooker's output buttons.
 * When work starts, the feeder's ingredient is checked and put on the worker's tray; when it
 * commits, the tray is emptied and a copy of the product flies to a free output button, which
 * starts preparing as it lands. From then on the button runs its own states, and its reports come
 * back here to be passed on to two other listeners. `buttons` and `buttonPositions` share their
 * indexes, and a button counts as occupied from the commit on, not from the landing.
 */
#include "game/objects/Cooker.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/resources/Resources.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/level/Tray.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Throw.h"
#include "game/tasks/WorkTask.h"

namespace cw {

using State = IngredientButton::State;

// The record's "throw" is the point that the flight ends at, which becomes `landing`.
Cooker::ButtonPosition Cooker::ButtonPosition::fromTable(const Table& record) {
    return {fieldOf<Vec2>(record, "place"), fieldOf<Vec2>(record, "throw")};
}

void Cooker::describe(ClassInfo<Cooker>& info) {
    info.field("productAppend", &Cooker::productAppend);
    info.numberedFields("button", 20, &Cooker::buttonNames);
    info.field("buttonPositions", &Cooker::buttonPositions);
    info.field("cookerButton", &Cooker::cookerButton);
    info.field("overlayObject", &Cooker::overlayObject);
    info.field("handleAllButtons", &Cooker::handleAllButtons);
    info.field("dummyProducts", &Cooker::dummyProducts);
    info.field("throwDuration", &Cooker::throwDuration);
    info.field("throwArriveSound", &Cooker::throwArriveSound);
    // Left unset, this lets `usedInGameplay` work out the answer from the level's ingredients;
    // either value, once set, overrides that.
    info.field("usedInGameplay", &Cooker::isUsedByDecree);
}

void Cooker::onLevelInitialized() {
    StatusObject::onLevelInitialized();
    for (const std::string& buttonName : buttonNames) {
        auto* button = buttonName.empty() ? nullptr : dynamic_cast<IngredientButton*>(level().getSpriteExt(buttonName));
        if (!button) continue;
        button->setIngredientState(State::Inactive);
        buttons.emplace_back(button);
        // Names that yield no button are skipped, so positions match the buttons found and not the
        // names. With two buttons and one given position, the second button gets its own current
        // position and product center.
        if (buttonPositions.size() < buttons.size()) {
            buttonPositions.push_back({button->position, button->getProductCenter()});
        }
    }
}

bool Cooker::usedInGameplay() const {
    const auto* shift = ancestor<GameLevel>();
    if (isUsedByDecree || !shift) return isUsedByDecree.value_or(false);
    // The level is asked about the bare suffix with its dot, such as ".ready", and not about a
    // full product name. With an empty suffix the cooker counts as used.
    if (!dummyProducts) return productAppend.empty() || shift->usesIngredient(getNewProductAppend());
    return std::ranges::any_of(buttons,
                               [&](const auto& each) { return each && shift->usesIngredient(each->ingredientName); });
}

// A button that waits for a product in flight is still Inactive, so `isQueued` is what keeps a
// second commit from choosing it.
bool Cooker::isFree(std::size_t index) const {
    const IngredientButton* button = buttons[index].get();
    return button && button->state() == State::Inactive && !button->isQueued;
}

IngredientButton* Cooker::getAvailableButton() const {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (isFree(i)) return buttons[i].get();
    }
    return nullptr;
}

// Returns true only after it has itself run the feeder's default start and put the ingredient on
// the tray. The other exits do neither.
NotifyObject::Answer Cooker::notify_onWorkStart(IngredientButton& feeder, WorkTask& task) {
    const auto* shift = ancestor<GameLevel>();
    if (!shift || !usedInGameplay()) return false;
    Tray& tray = shift->requireTray(&task.worker());
    if (!dummyProducts) {
        if (!tray.makesValidProductOrStart(getNewProductName(feeder.ingredientName))) return {};
        // With every output occupied, the raw ingredient may still be of use uncooked. The tray's
        // current ingredients are then dropped and the answer is left empty; otherwise it is
        // false.
        if (!getAvailableButton()) {
            if (!shift->isValidProductOrStart(feeder.ingredientName)) return false;
            tray.clearCurrentIngredients();
            return {};
        }
    }
    feeder.defaultOnWorkStart(task);
    tray.startIngredient(task.duration, feeder, true);
    return true;
}

// Outputs can fill up between the start of work and its commit, so product and room are both
// checked again before the tray is touched.
NotifyObject::Answer Cooker::notify_onCommit(WorkTask& task, IngredientButton&, const std::string& product, Vec2 at) {
    const GameLevel& shift = *ancestor<GameLevel>();
    const std::string cooked = getNewProductName(product);
    if (!dummyProducts && !shift.isValidProductOrStart(cooked)) return {};
    if (!getAvailableButton()) return shift.isValidProduct(product) ? Answer() : false;

    Tray& tray = shift.requireTray(&task.worker());
    // The compound's icon, if the tray has one, gives the start of the flight; otherwise `at`
    // does. The point is converted once, for all the copies that may be thrown.
    const Vec2 from = shift.toLocal(tray.takeCompoundIcon().value_or(at));
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!isFree(i)) continue;
        handleButtonCommit(i, cooked, from);
        if (!handleAllButtons) break;
    }
    // Each ingredient on the tray came from a button that still has to do its own commit. This has
    // to precede the clearing, which empties the list.
    for (IngredientButton* source : tray.getCurrentIngredientList()) source->defaultOnCommit();
    tray.clearCurrentIngredients();
    return true;
}

void Cooker::handleButtonCommit(std::size_t index, const std::string& cooked, Vec2 from) {
    IngredientButton& button = *buttons[index];
    if (!dummyProducts) button.setIngredientAndResource(cooked);
    // Set before the throw, so that the button is reserved during the whole flight.
    // `isOvenProduct` makes a later decay of it count as burned.
    button.isOvenProduct = button.isQueued = true;
    // Runs after this method has returned if the flight takes time, so place and sound are
    // captured by value. The reservation ends just before Prepare takes over as the reason that
    // the button is not free.
    const auto land = [&button, place = buttonPositions[index].place, sound = throwArriveSound] {
        button.position = place;
        button.isQueued = false;
        button.playSample(sound);
        button.setIngredientState(State::Prepare);
    };

    // Built after the renaming, so that the picture belongs to the new product. Without a
    // "_prepare" image the button's present one flies.
    const std::string raw = button.base() + "_prepare:" + button.section();
    const std::string copy = engine().resources().hasImage(raw) ? raw : button.imageId();
    const double flightMs = throwCopy(level(), copy, from, buttonPositions[index].landing, throwDuration);
    // Without a flight the product lands at once, within the commit.
    if (flightMs <= 0) return land();
    button.after(flightMs, land);
}

// The overlay hears a report before the cooker button does. Their answers are ignored: only the
// one from `StatusObject` goes back to the reporting button and decides whether it shows the state
// itself.
void Cooker::passOn(bool (StatusListener::*report)(IngredientButton&), IngredientButton& button) {
    for (const std::string& listenerName : {overlayObject, cookerButton}) {
        if (listenerName.empty()) continue;
        if (auto* listener = dynamic_cast<StatusListener*>(level().getSpriteExt(listenerName))) {
            (listener->*report)(button);
        }
    }
}

bool Cooker::status_onStartPreparing(IngredientButton& button) {
    passOn(&StatusListener::status_onStartPreparing, button);
    return StatusObject::status_onStartPreparing(button);
}

bool Cooker::status_onBecomeAvailable(IngredientButton& button) {
    passOn(&StatusListener::status_onBecomeAvailable, button);
    return StatusObject::status_onBecomeAvailable(button);
}

bool Cooker::status_onDecay(IngredientButton& button) {
    passOn(&StatusListener::status_onDecay, button);
    return StatusObject::status_onDecay(button);
}

bool Cooker::status_onDeactivate(IngredientButton& button) {
    passOn(&StatusListener::status_onDeactivate, button);
    return StatusObject::status_onDeactivate(button);
}

NotifyObject::Name Cooker::notify_getIngredientNameForHints(const IngredientButton& feeder) const {
    return feeder.ingredientName;
}

bool Cooker::notify_getObjectThatCanMakeIngredient(const IngredientButton&, std::string_view) {
    return getAvailableButton();
}

// An Available product wins at once over those still in preparation, wherever it stands in the
// list.
IngredientButton* Cooker::findOutputHolding(std::string_view raw) const {
    IngredientButton* preparing = nullptr;
    for (const Handle<IngredientButton>& button : buttons) {
        if (!button || !button->ingredientName.starts_with(raw)) continue;
        if (button->state() == State::Available) return button.get();
        if (button->state() == State::Prepare) preparing = button.get();
    }
    return preparing;
}

// Takes off the suffix to find the raw ingredient: "#egg.ready" less ".ready" leaves "#egg". An
// output that already holds the product is preferred; failing that, the feeders that notify this
// cooker are asked for the raw one.
IngredientButton* Cooker::getObjectThatCanMakeIngredient(std::string_view ingredient) {
    const std::string append = getNewProductAppend();
    if (append.empty() || !ingredient.ends_with(append)) return nullptr;
    const std::string_view raw = ingredient.substr(0, ingredient.size() - append.size());
    if (IngredientButton* output = findOutputHolding(raw)) return output;
    return level().gameLayer().traverse([&](GameNode& node) {
        auto* feeder = dynamic_cast<IngredientButton*>(&node);
        return feeder && feeder->getNotifyObject() == this ? feeder->getObjectThatCanMakeIngredient(raw) : nullptr;
    });
}

// Answers only for the cooker's own outputs, and then looks for what is in use further up,
// starting from the cooker itself.
IngredientButton* Cooker::getObjectInUseChainOf(const Object& supplied, Visited& visited) {
    const bool isOutput = std::ranges::any_of(buttons, [&](const auto& each) { return each.get() == &supplied; });
    return isOutput ? findInUseChainOf(*this, visited) : nullptr;
}

}  // namespace cw
