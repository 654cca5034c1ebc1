#pragma once

#include "game/objects/NotifyObject.h"
#include "game/objects/StatusObject.h"

namespace cw {

/// Cooks what its feeders give: the product flies from the tray to a free output button, which prepares it under its
/// name followed by "." and `productAppend`. The cooker shows the state of the output buttons that name it as their
/// status object.
class Cooker : public StatusObject, public NotifyObject {
public:
    static void describe(ClassInfo<Cooker>& info);
    void onLevelInitialized() override;

    /// The first output button that is inactive and not queued.
    IngredientButton* getAvailableButton() const;
    std::string getNewProductAppend() const { return productAppend.empty() ? "" : "." + productAppend; }
    std::string getNewProductName(const std::string& product) const { return product + getNewProductAppend(); }
    bool usedInGameplay() const;

    Name notify_getIngredientNameForHints(const IngredientButton& feeder) const override;
    Answer notify_onWorkStart(IngredientButton& feeder, WorkTask& task) override;
    Answer notify_onCommit(WorkTask& task, IngredientButton& feeder, const std::string& product, Vec2 at) override;
    bool notify_getObjectThatCanMakeIngredient(const IngredientButton&, std::string_view) override;
    bool needsFeeders(Visited&) const override { return dummyProducts && usedInGameplay(); }
    IngredientButton* getObjectThatCanMakeIngredient(std::string_view ingredient) override;
    IngredientButton* getObjectInUseChainOf(const Object& supplied, Visited& visited) override;

    bool status_onStartPreparing(IngredientButton& button) override;
    bool status_onBecomeAvailable(IngredientButton& button) override;
    bool status_onDecay(IngredientButton& button) override;
    bool status_onDeactivate(IngredientButton& button) override;

private:
    /// Where an output button sits, and where in the room a product for it lands.
    struct ButtonPosition {
        static ButtonPosition fromTable(const Table& record);

        Vec2 place;
        Vec2 landing;
    };

    bool isFree(std::size_t index) const;
    void handleButtonCommit(std::size_t index, const std::string& cooked, Vec2 from);
    void passOn(bool (StatusListener::*report)(IngredientButton&), IngredientButton& button);
    IngredientButton* findOutputHolding(std::string_view raw) const;

    std::string productAppend = "ready";
    std::vector<std::string> buttonNames;
    std::vector<ButtonPosition> buttonPositions;
    /// The names of two objects that hear the cooker's state reports.
    std::string cookerButton;
    std::string overlayObject;
    /// A commit fills every free output button.
    bool handleAllButtons = false;
    /// No product checks and no renaming: the output buttons keep their own product.
    bool dummyProducts = false;
    std::optional<double> throwDuration;
    std::string throwArriveSound;
    std::optional<bool> isUsedByDecree;

    std::vector<Handle<IngredientButton>> buttons;
};

}  // namespace cw
