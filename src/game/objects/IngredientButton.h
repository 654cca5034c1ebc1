#pragma once

#include "game/objects/NotifyObject.h"
#include "game/objects/Object.h"

namespace cw {

class StatusListener;
class Tray;
struct TrayProduct;
struct TrayRemoval;

/// Gives the heroine one ingredient or product; Products.h explains the names.
///
/// It is "available" unless told otherwise. "prepare" lasts `prepareDuration`. With a `decayDelay` of 0 or more, an
/// item that nobody takes in that time decays for `decayDuration`, and the button turns "inactive". Only an available
/// button takes clicks, and an inactive one is hidden.
///
/// As a `NotifyObject` it is the button that its feeders refill.
class IngredientButton : public Object, public NotifyObject {
public:
    enum class State { Inactive, Prepare, Available, Decay };

    static void describe(ClassInfo<IngredientButton>& info);
    IngredientButton();
    void init(const Table& desc) override;
    void onLevelInitialized() override;
    void onProductsInitialized() override;
    void onShiftStarted() override;

    // What it gives.

    static std::string getIngredientNameFromResource(std::string_view base);
    void setIngredientAndResource(const std::string& ingredient);
    std::vector<std::string> listPossibleIngredients() const { return {ingredientName}; }
    virtual std::string getIngredientNameForLogic() const;
    std::string getIngredientNameForTrayIcon() const;
    std::string getIngredientNameForHints() const;
    /// Whether its item plays a part in this level; if not, it is dimmed and refuses work. Data may say so outright.
    bool usedInGameplay() const;
    /// In the room.
    Vec2 getProductCenter() const;
    /// In the room: where the ingredient sets off for the tray.
    Vec2 compoundPosition() const { return fixedCompoundPosition.value_or(getProductCenter()); }
    NotifyObject* getNotifyObject() const;

    // State and stock.

    State state() const { return currentState; }
    void setIngredientState(State next);
    /// Whether it can give an item now, as far as stock goes.
    bool checkStock() const { return !stock.usesStock || stock.count > 0; }
    void onStockChange() override;
    void onDisplayStockChange() override;

    // Work.

    bool onClick() override;
    /// A dish that is still cooking is not clickable, but it takes a tap to say that it is not ready.
    bool wantsPointer(Vec2 global) const override;
    bool allowWork(Character& actor) override;
    int workTaskCount() const;
    void onAddWorkTaskOn(Task& task) override;
    std::optional<bool> onWorkStart(WorkTask& task) override;
    bool onWorkUpdate(WorkTask& task, double ms) override;
    void onWorkFinish(WorkTask& task) override;
    void onWorkCancel(WorkTask& task) override;
    /// Whether the item fits the actor's compound, which a `mustBeStartOfCompound` button empties here.
    virtual bool allowIngredientWork(Character& actor);
    bool allowIngredientWork_forNotifyObject() const { return usedInGameplay() && !ingredientName.empty(); }
    bool checkTrayAvailable(WorkTask& task);
    bool isValidProductForCommit(WorkTask& task, std::string_view product);
    /// Lets a source of a compound rename the product.
    virtual std::string getProductToCommit(std::string product) const { return product; }
    /// Uses up one item.
    void defaultOnCommit();

    /// A product of this button was tapped on a tray; says whether the `removeTrayHandler` took it, and lets the event
    /// have its say.
    virtual TrayRemoval onRemoveProductFromTray(Tray& tray, const TrayProduct& product);
    virtual bool handleRemoveProductFromTray(Tray& tray, const TrayProduct& product);

    // Use chains.

    virtual bool canBeUsedInChain() const;
    bool blocksUseChain() const;
    IngredientButton* getFirstObjectInUseChain(Visited& visited);
    IngredientButton* getObjectThatCanMakeIngredient(std::string_view ingredient) override;
    IngredientButton* getObjectInUseChainOf(const Object& supplied, Visited& visited) override;

    // Being refilled by a feeder.

    Name notify_getIngredientNameForLogic(const IngredientButton& feeder) const override;
    Name notify_getIngredientNameForTrayIcon(const IngredientButton&) const override { return ""; }
    Name notify_getIngredientNameForHints(const IngredientButton& feeder) const override;
    Answer notify_allowWork(IngredientButton&, Character&) override { return true; }
    Answer notify_onWorkStart(IngredientButton& feeder, WorkTask& task) override;
    Answer notify_onCommit(WorkTask& task, IngredientButton& feeder, const std::string& product, Vec2 at) override;
    bool notify_isValidProductForCommit(WorkTask&, IngredientButton&, std::string_view) override { return true; }
    bool needsFeeders(Visited& visited) const override;

    std::string ingredientName;
    /// The units of stock that one item counts for.
    int worth = 1;
    /// Single-fire: it takes one work task at a time, and is inactive once its item is taken.
    bool deactivateOnWorkFinish = false;
    /// Who takes back a product of this button: "self", or another button or its name.
    Value removeTrayHandler;
    /// It has held a cooked product, which counts as burned when it decays.
    bool isOvenProduct = false;
    /// A cooker has chosen it for a product that is still on its way.
    bool isQueued = false;
    /// What the staged dials divide their turn by.
    std::vector<Value> stages;
    Value decayStage;

protected:
    void tick(double ms) override;
    void applyEffects(Canvas& canvas) const override;
    bool glowsUnderPointer() const override { return Object::glowsUnderPointer() && dimness == 0; }

    /// The actor's tray; null on a level without trays.
    Tray* trayOf(const Character& actor) const;
    void defaultOnWorkFinish(WorkTask& task, bool success);
    /// Changes an object's stock at once, and what it displays after a delay.
    static void incStock(Object& object, int units, double displayDelayMs = 0);

    Handle<Object> notifyObject;

private:
    /// How the button shows a timed state.
    struct TimedLook {
        std::string animation;
        int cycles = 0;
        /// Negative stretches the animation over the duration.
        double frameTime = -1;
        bool isAnimated = true;
        bool isVisible = true;
    };

    void enter(State next, bool fromTimer);
    void runTimer(double ms);
    void onStartPreparing();
    void onBecomeAvailable(bool fromTimer);
    void onDecay();
    void onDeactivate();
    /// A tunable value, so upgrades may shorten it.
    double prepareDuration() const;
    void show(const TimedLook& look, double duration);
    void doAvailableBlink();
    bool offerToStatusObjects(bool (StatusListener::*report)(IngredientButton&));
    void updateStatusObjects(double fraction);
    bool isBeingTaken() const;
    /// A cooker's dish that has landed and is not done yet.
    bool isCooking() const { return isOvenProduct && currentState == State::Prepare; }
    /// A cooker's dish that has begun to spoil, and still shows.
    bool isSpoiling() const { return isOvenProduct && currentState == State::Decay && isShown(); }
    void sayNotReady();

    std::string nameFor(Name (NotifyObject::*ask)(const IngredientButton&) const) const;
    /// Returns false, the answer to a work start that is refused.
    bool refuse(WorkTask& task, std::string_view sound, std::string_view animation = {});
    bool commit(WorkTask& task, Tray& tray);
    Answer onCommit(WorkTask& task, const std::string& product, Vec2 at, bool lastIngredient);

    State currentState = State::Available;
    double timeInState = 0;
    std::optional<State> initialState;
    TimedLook preparing{.animation = "prepare", .cycles = endless};
    TimedLook decaying{.animation = "decay", .cycles = 1};
    double decayDelay = -1;
    /// Counted as burned once it has spoilt all the way, unless a tap saved it first.
    bool isBurning = false;
    double decayDuration = 1000;
    bool doInactiveAnimation = false;
    double inactiveFrameTime = 100;
    double productFrameTime = -1;
    bool blinkWhenAvailable = true;
    Table availableBlink;
    bool autoProcessOnBecomeAvailable = false;
    double throwDuration = 0;

    std::optional<bool> isUsedByDecree;
    std::optional<Vec2> fixedCompoundPosition;
    bool mustBeStartOfCompound = false;
    bool needsToBeValidProduct = false;
    bool dummyProducts = false;
    std::string notifyObjectId;
    bool allowRestockOverload = true;
    bool throwProductCopy = false;

    std::vector<Handle<WorkTask>> workTasks;
    /// From 0 to 1, for a button that is not used.
    double dimness = 0;
};

constexpr auto enumNames(IngredientButton::State) {
    return std::array{"inactive", "prepare", "available", "decay"};
}

}  // namespace cw
