/*
 * Runs an ingredient's cycle through Inactive, Prepare, Available and Decay. `enter` is the one
 * place that changes the state, called from outside through `setIngredientState` or by the timer
 * that `tick` drives. On each entry the status objects are offered the report first, and one that
 * accepts it replaces the button's own display and the notices to the object it feeds. Stock can
 * drive the state too, and `tick` also fades buttons that the current level has no use for.
 */
#include "game/objects/IngredientButton.h"

#include <utility>

#include "core/ClassInfo.h"
#include "core/Curves.h"
#include "engine/Canvas.h"
#include "game/Game.h"
#include "game/Player.h"
#include "game/level/GameLevel.h"
#include "game/objects/StatusListener.h"
#include "game/objects/Throw.h"

namespace cw {
namespace {

constexpr double usualWorkMs = 250;
constexpr double dimmingMs = 400;
/// Mostly opaque, so that the parts of a picture that overlap do not show through one another as a brighter patch.
constexpr Color dimColor{0.62, 0.62, 0.68, 0.6};

}  // namespace

void IngredientButton::describe(ClassInfo<IngredientButton>& info) {
    info.reads({"prepareDuration"});
    using Self = IngredientButton;
    info.field("ingredientName", &Self::ingredientName);
    info.field("worth", &Self::worth);
    // Reading gives the computed answer, while writing only stores a decree, so the two need not
    // agree.
    info.property(
        "usedInGameplay", [](const Self& self) { return std::optional(self.usedInGameplay()); },
        [](Self& self, std::optional<bool> isUsed) { self.isUsedByDecree = isUsed; });
    info.property("state", &Self::state, &Self::setIngredientState);
    info.field("initialState", &Self::initialState);

    info.field("prepareAnimation", &Self::preparing, &TimedLook::animation);
    info.field("prepareCycles", &Self::preparing, &TimedLook::cycles);
    info.field("prepareFrameTime", &Self::preparing, &TimedLook::frameTime);
    info.field("prepareVisible", &Self::preparing, &TimedLook::isVisible);
    info.field("doPrepareAnimation", &Self::preparing, &TimedLook::isAnimated);
    info.field("decayAnimation", &Self::decaying, &TimedLook::animation);
    info.field("decayDuration", &Self::decayDuration);
    info.field("decayCycles", &Self::decaying, &TimedLook::cycles);
    info.field("decayFrameTime", &Self::decaying, &TimedLook::frameTime);
    info.field("decayVisible", &Self::decaying, &TimedLook::isVisible);
    info.field("doDecayAnimation", &Self::decaying, &TimedLook::isAnimated);
    info.field("decayDelay", &Self::decayDelay);
    info.field("doInactiveAnimation", &Self::doInactiveAnimation);
    info.field("inactiveFrameTime", &Self::inactiveFrameTime);
    info.field("productFrameTime", &Self::productFrameTime);
    info.field("blinkWhenAvailable", &Self::blinkWhenAvailable);
    info.field("availableBlink", &Self::availableBlink);
    info.field("stages", &Self::stages);
    info.field("decayStage", &Self::decayStage);

    info.field("compoundPosition", &Self::fixedCompoundPosition);
    info.field("mustBeStartOfCompound", &Self::mustBeStartOfCompound);
    info.field("needsToBeValidProduct", &Self::needsToBeValidProduct);
    info.field("deactivateOnWorkFinish", &Self::deactivateOnWorkFinish);
    info.field("dummyProducts", &Self::dummyProducts);
    info.field("removeTrayHandler", &Self::removeTrayHandler);
    info.field("isOvenProduct", &Self::isOvenProduct);

    info.field("notifyObjectId", &Self::notifyObjectId);
    info.field("notifyObject", &Self::notifyObject);
    info.field("autoProcessOnBecomeAvailable", &Self::autoProcessOnBecomeAvailable);
    info.field("throwDuration", &Self::throwDuration);
    info.field("allowRestockOverload", &Self::allowRestockOverload);
    info.field("throwProductCopy", &Self::throwProductCopy);
}

IngredientButton::IngredientButton()
    : availableBlink{{"startAlpha", 1}, {"endAlpha", 0}, {"fadeIn", 75}, {"fadeOut", 75}, {"loops", 4}} {
    extraFields = {{"workAnimation", "work"},       {"workDirection", "up"}, {"workCycles", endless},
                   {"workWhenFinished", "default"}, {"workFrameTime", 100},  {"workDuration", usualWorkMs}};
}

void IngredientButton::init(const Table& desc) {
    Object::init(desc);
    // Clickable by default, but a description that mentions either key keeps its own choice.
    if (!desc.has("clickable") && !desc.has("initialClickable")) clickable = true;
    if (ingredientName.empty()) ingredientName = getIngredientNameFromResource(base());
    onDisplayStockChange();
}

void IngredientButton::onLevelInitialized() {
    Object::onLevelInitialized();
    // The status objects were not resolved yet when the first report went out.
    if (!statusObjects.empty()) onDisplayStockChange();
}

// Applies the state that was asked for while the button was not yet built.
void IngredientButton::onProductsInitialized() {
    if (initialState) setIngredientState(*initialState);
}

void IngredientButton::onShiftStarted() {
    // Looked up only now, by name; an empty id leaves a `notifyObject` that was set directly as it
    // is.
    if (!notifyObjectId.empty()) notifyObject = level().getObject(notifyObjectId);
}

// Strips the kind of picture but keeps the "#", which is part of the name: "button#egg_prepare"
// becomes "#egg". `setIngredientAndResource` goes the other way and puts "button" before it.
std::string IngredientButton::getIngredientNameFromResource(std::string_view base) {
    for (const std::string_view prefix : {"button#", "product#", "icon#"}) {
        if (base.starts_with(prefix)) base.remove_prefix(prefix.size() - 1);
    }
    for (const std::string_view suffix : {"_prepare", "_decay"}) {
        if (base.ends_with(suffix)) base.remove_suffix(suffix.size());
    }
    return std::string(base);
}

void IngredientButton::setIngredientAndResource(const std::string& ingredient) {
    ingredientName = ingredient;
    setBase("button" + ingredient);
}

bool IngredientButton::usedInGameplay() const {
    Visited visited;
    return needsFeeders(visited);
}

Vec2 IngredientButton::getProductCenter() const {
    return centerInRoom(*this);
}

// Before the button is built, no callback runs and the state is only remembered. A later call
// replaces an earlier one.
void IngredientButton::setIngredientState(State next) {
    if (isBuilt) return enter(next, false);
    initialState = next;
}

// State, timer and clickability are set before the callback runs, because a callback can enter
// another state itself, and its values must be the ones that last. Any earlier choice of
// `clickable` is overwritten here.
void IngredientButton::enter(State next, bool fromTimer) {
    currentState = next;
    timeInState = 0;
    clickable = next == State::Available;
    switch (next) {
        case State::Inactive:
            return onDeactivate();
        case State::Prepare:
            return onStartPreparing();
        case State::Available:
            return onBecomeAvailable(fromTimer);
        case State::Decay:
            return onDecay();
    }
}

double IngredientButton::prepareDuration() const {
    return calcValue("prepareDuration");
}

void IngredientButton::runTimer(double ms) {
    // A negative `decayDelay` keeps an available product for good. While it is being taken its
    // time stands still, so it cannot spoil in the worker's hands.
    const bool isWaitingToDecay = currentState == State::Available && decayDelay >= 0 && !isBeingTaken();
    const bool isTimed = currentState == State::Prepare || currentState == State::Decay || isWaitingToDecay;
    if (!isTimed || level().isClockHeld()) return;

    const bool isPreparing = currentState == State::Prepare;
    const double duration = isPreparing ? prepareDuration() : isWaitingToDecay ? decayDelay : decayDuration;
    timeInState += ms;
    // Listeners get a fraction that ends at exactly 1. At 990 of 1000 ms, a tick of 16 gives 1006,
    // which reports 1 and changes the state; the 6 ms left over are dropped. A duration of 0 takes
    // the same branch and so is never divided by.
    updateStatusObjects(timeInState < duration ? timeInState / duration : 1);
    if (timeInState < duration) return;
    // Counted when the decay has run its full time, not when it begins. The exchange clears the
    // mark, so one product counts once.
    if (currentState == State::Decay && std::exchange(isBurning, false)) {
        Profile::addTo(game().player().nrProductsBurned, 1);
    }
    enter(isPreparing ? State::Available : isWaitingToDecay ? State::Decay : State::Inactive, true);
}

// The first listener that accepts ends the round, and those after it do not hear this report.
// Progress in `updateStatusObjects`, by contrast, goes to all of them.
bool IngredientButton::offerToStatusObjects(bool (StatusListener::*report)(IngredientButton&)) {
    for (StatusListener* listener : StatusListener::of(*this)) {
        if ((listener->*report)(*this)) return true;
    }
    return false;
}

void IngredientButton::updateStatusObjects(double fraction) {
    for (StatusListener* listener : StatusListener::of(*this)) listener->status_onUpdateStatusFraction(*this, fraction);
}

void IngredientButton::show(const TimedLook& look, double duration) {
    if (look.isAnimated) {
        playAnimation(look.animation, {.cycles = look.cycles, .frameTime = look.frameTime, .playDuringStory = false});
        // A negative frame time asks for the animation to be stretched over the state's duration.
        // That adjusts the playback just started, so it has to come after `playAnimation`.
        if (look.frameTime < 0 && duration > 0) matchFrameTimeTo(duration);
    }
    // Applies even when no animation is wanted, so a state can be shown or hidden without one.
    visible = look.isVisible;
}

void IngredientButton::onStartPreparing() {
    if (!offerToStatusObjects(&StatusListener::status_onStartPreparing)) show(preparing, prepareDuration());
}

void IngredientButton::onBecomeAvailable(bool fromTimer) {
    // Set before the offer, so the button is visible even when a status object takes over the
    // rest.
    visible = true;
    if (offerToStatusObjects(&StatusListener::status_onBecomeAvailable)) return;
    if (autoProcessOnBecomeAvailable && notifyObject) {
        incStock(*notifyObject, 1, throwDuration);
        setIngredientState(State::Inactive);
    }
    playAnimation(defaultAnimation, {.frameTime = productFrameTime});
    updateAppearance();
    // Only a product that has become ready by itself blinks, not one made available by a stock
    // change or a direct call.
    if (blinkWhenAvailable && fromTimer) doAvailableBlink();
    if (NotifyObject* fed = getNotifyObject()) fed->notify_onBecomeAvailable();
}

void IngredientButton::doAvailableBlink() {
    Blink blink;
    readField(availableBlink, "startAlpha", blink.startAlpha);
    readField(availableBlink, "endAlpha", blink.endAlpha);
    readField(availableBlink, "fadeIn", blink.timing.fadeIn);
    readField(availableBlink, "fadeOut", blink.timing.fadeOut);
    readField(availableBlink, "loops", blink.timing.loops);
    animate({{.blink = blink}});
}

void IngredientButton::onDecay() {
    if (offerToStatusObjects(&StatusListener::status_onDecay)) return;
    show(decaying, decayDuration);
    // Reached only if no status object took the report, so a decay that one of them handles does
    // not set the mark that `runTimer` counts as burned.
    isBurning = isOvenProduct;
    if (NotifyObject* fed = getNotifyObject()) fed->notify_onDecay();
}

void IngredientButton::onDeactivate() {
    // Hidden before the offer, whoever accepts it. Only the inactive animation brings the button
    // back into view.
    visible = false;
    if (offerToStatusObjects(&StatusListener::status_onDeactivate)) return;
    if (NotifyObject* fed = getNotifyObject()) fed->notify_onDeactivate();
    if (!doInactiveAnimation) return;
    playAnimation("inactive", {.frameTime = inactiveFrameTime});
    visible = true;
}

void IngredientButton::onStockChange() {
    // With this option the stock alone decides: any units left make the button available again,
    // and none make it inactive.
    if (deactivateOnWorkFinish) setIngredientState(stock.count > 0 ? State::Available : State::Inactive);
}

void IngredientButton::onDisplayStockChange() {
    level().hooks.onDisplayStockChange(level(), name, stock.count);
    // The first status object that shows the stock itself keeps the button from showing it as
    // well.
    for (const Handle<Object>& status : statusObjects) {
        if (status && status->status_onDisplayStockChange(*this)) return;
    }
    Object::onDisplayStockChange();
}

// The real stock rises at once, so game logic can use it, while the displayed number waits for the
// throw to arrive. It is read only then, so overlapping deliveries add up: from 2 shown, two
// single units lead to 3 and then 4.
void IngredientButton::incStock(Object& object, int units, double displayDelayMs) {
    object.setStock(object.stock.count + units, false);
    const auto display = [&object, units] { object.setDisplayStock(object.stock.displayed + units); };
    if (displayDelayMs <= 0) return display();
    object.after(displayDelayMs, display);
}

void IngredientButton::tick(double ms) {
    Object::tick(ms);
    runTimer(ms);
    const bool isIdle = level().isPlaying && !level().isStoryMode() && !usedInGameplay();
    // Moves by the share of 400 ms that has passed, up while idle and down otherwise: 100 ms
    // change it by 0.25. A button that comes into use midway therefore brightens from where it is,
    // without a jump.
    dimness = math::clamp(dimness + (isIdle ? ms : -ms) / dimmingMs, 0, 1);
}

void IngredientButton::applyEffects(Canvas& canvas) const {
    // Multiplied into the tint that is already there, so the dimming adds to inherited effects; at
    // 0 the factor is white and changes nothing.
    canvas.state.tint = canvas.state.tint * math::lerp(dimness, colors::white, dimColor);
    Object::applyEffects(canvas);
}

}  // namespace cw
