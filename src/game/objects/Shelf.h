#pragma once

#include "game/objects/IngredientButton.h"

namespace cw {

/// Restocks the buttons it holds, one level of stock at a time, each level taking its `workDuration`. A hint arrow
/// points at it while one of them is empty.
class Shelf : public IngredientButton {
public:
    static void describe(ClassInfo<Shelf>& info);
    void init(const Table& desc) override;
    void onLevelInitialized() override;

    std::string getIngredientNameForLogic() const override { return {}; }
    bool needsFeeders(Visited& visited) const override;
    /// The search for an item that has run out leads here.
    IngredientButton* getObjectInUseChainOf(const Object& supplied, Visited& visited) override;
    bool allowIngredientWork(Character&) override { return true; }
    bool hasWorkTodo() const { return getLevelsToRestock() > 0; }
    bool isStockEmpty() const;
    int getLevelsToRestock() const;
    /// The items below their maximum, in order.
    std::vector<IngredientButton*> shortItems() const;

    std::optional<bool> onWorkStart(WorkTask& task) override;
    bool onWorkUpdate(WorkTask& task, double ms) override;
    void onWorkFinish(WorkTask& task) override;

protected:
    void tick(double ms) override;

private:
    std::vector<IngredientButton*> itemsOfNextPass() const;
    /// Restocks the levels that are due; false once the shelf's own stock has run out.
    bool incRestockLevel(double workDuration, double currentTime);
    void doIncStockOf(IngredientButton& item);

    std::vector<std::string> itemNames;
    /// The work ends early when the heroine has other work waiting.
    bool allowBreak = true;
    bool alwaysCompleteOne = true;
    bool onlyWhenEmpty = false;
    bool restockAllSimultaneously = false;
    /// From the shelf's top left corner.
    std::optional<Vec2> throwPos;
    /// What it says when it first runs out, in words that fit its room.
    std::string emptyLineId = "SHELF_EMPTY";

    std::vector<Handle<IngredientButton>> items;
    int levelsToRestock = 0;
    int levelsDone = 0;
    bool wasStockEmpty = false;
};

}  // namespace cw
