/*
 * Refills other buttons' stock through one work task whose length is fixed at its start: the time
 * for one level times the levels missing. While the task runs, each update compares the elapsed
 * time with the moments at which levels fall due and hands out those that have come up.
 * `levelsToRestock` and `levelsDone` carry this count from start to finish. Apart from the work,
 * each tick watches for an item running empty and switches the hint arrow.
 */
#include "game/objects/Shelf.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/tasks/TaskSystem.h"
#include "game/Game.h"
#include "game/characters/Character.h"
#include "game/level/BaseLevel.h"
#include "game/objects/Throw.h"
#include "game/tasks/MessageTasks.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr const char* restocking = "restock shelves";
constexpr double emptyLineMs = 3000;

}  // namespace

void Shelf::describe(ClassInfo<Shelf>& info) {
    info.numberedFields("item", 20, &Shelf::itemNames);
    info.field("allowBreak", &Shelf::allowBreak);
    info.field("alwaysCompleteOne", &Shelf::alwaysCompleteOne);
    info.field("onlyWhenEmpty", &Shelf::onlyWhenEmpty);
    info.field("restockAllSimultaneously", &Shelf::restockAllSimultaneously);
    info.field("throwPos", &Shelf::throwPos);
    info.field("emptyLineId", &Shelf::emptyLineId);
}

void Shelf::init(const Table& desc) {
    IngredientButton::init(desc);
    clickable = true;
}

void Shelf::onLevelInitialized() {
    IngredientButton::onLevelInitialized();
    for (const std::string& itemName : itemNames) {
        GameNode* found = itemName.empty() ? nullptr : level().resolveSprite(itemName);
        if (!found) continue;
        auto* item = dynamic_cast<IngredientButton*>(found);
        // A name that resolves to nothing is skipped, but one that leads to something without
        // stock stops here, because the refill arithmetic needs a count and a maximum.
        require(item && item->stock.usesStock, "The shelf's item '" + itemName + "' keeps no stock");
        items.emplace_back(item);
    }
}

void Shelf::tick(double ms) {
    IngredientButton::tick(ms);
    // Acts only when the state flips, so the arrow is set and the line is queued once per shortage
    // and not on every tick.
    if (wasStockEmpty == isStockEmpty()) return;
    hintMark.isSet = wasStockEmpty = !wasStockEmpty;
    // The arrow alone does not say why; until the player has refilled a shelf once, the shelf says it in play.
    const bool isInPlay = level().isPlaying && !level().isStoryMode();
    if (wasStockEmpty && isInPlay && !level().game().hints.knows(restocking)) {
        auto& line = level().taskSystem().queue<MessageTask>(*this);
        line.textId = emptyLineId;
        // The hint arrow and the empty jar stand over the drawer, so the line hangs below it, unless it would hide
        // more there, such as the register, than it does higher up.
        line.look = {{"hangsBelow", true}};
        line.needsClick = false;
        line.duration = emptyLineMs;
    }
}

bool Shelf::needsFeeders(Visited& visited) const {
    return visit(*this, visited) &&
           std::ranges::any_of(items, [&](const auto& item) { return item && item->needsFeeders(visited); });
}

IngredientButton* Shelf::getObjectInUseChainOf(const Object& supplied, Visited& visited) {
    const bool isItem = std::ranges::any_of(items, [&](const auto& item) { return item.get() == &supplied; });
    return isItem ? getFirstObjectInUseChain(visited) : nullptr;
}

std::vector<IngredientButton*> Shelf::shortItems() const {
    std::vector<IngredientButton*> found;
    for (const Handle<IngredientButton>& item : items) {
        if (item && !item->stock.isFull()) found.push_back(item.get());
    }
    return found;
}

bool Shelf::isStockEmpty() const {
    // One empty item is enough, even when the others are full.
    return std::ranges::any_of(items, [](const auto& item) { return item && !item->checkStock(); });
}

int Shelf::getLevelsToRestock() const {
    int levels = 0;
    for (const IngredientButton* item : shortItems()) {
        // Counts missing units, not items: two items at 1 of 3 and 0 of 2 make 4 levels. With
        // `onlyWhenEmpty` the first is left out, which makes 2.
        if (!onlyWhenEmpty || !item->checkStock()) levels += item->stock.maxStock - item->stock.count;
    }
    return levels;
}

std::optional<bool> Shelf::onWorkStart(WorkTask& task) {
    levelsToRestock = getLevelsToRestock();
    // Refuses the work when the shelf's own stock is out or nothing is missing. This also keeps
    // `levelsToRestock` above 0 for the division in `incRestockLevel`.
    if (!checkStock() || levelsToRestock == 0) return false;
    level().game().hints.successfulSequence(restocking);
    levelsDone = 0;
    // Without a frame time of its own, the work animation gets one cycle per level.
    if (workStyle().play.frameTime < 0) setField("workCycles", levelsToRestock);
    defaultOnWorkStart(task, "work", getWorkDurationWith(&task.worker(), "work") * levelsToRestock);
    return true;
}

bool Shelf::onWorkUpdate(WorkTask& task, double) {
    // Levels that are due are handed out before the question of a break, so with
    // `alwaysCompleteOne` waiting work can end the task on the very update that finishes the first
    // level.
    if (!incRestockLevel(task.duration, task.elapsed())) return true;
    const bool mayBreak = allowBreak && (!alwaysCompleteOne || levelsDone > 0);
    return mayBreak && task.worker().pendingWorkTaskWithCount() > 0;
}

void Shelf::onWorkFinish(WorkTask& task) {
    defaultOnWorkFinish(task, true);
    // The last level is due at the very end, which rounding must not lose.
    incRestockLevel(task.duration, task.elapsed() + 1);
}

std::vector<IngredientButton*> Shelf::itemsOfNextPass() const {
    std::vector<IngredientButton*> candidates = shortItems();
    if (restockAllSimultaneously || candidates.empty()) return candidates;
    // Chosen anew on each pass, so the refill evens the items out: counts of 0 and 2 become 1 and
    // 2, then 2 and 2. On a tie the earlier item goes first.
    return {std::ranges::min(candidates, {}, [](const IngredientButton* item) { return item->stock.count; })};
}

bool Shelf::incRestockLevel(double workDuration, double currentTime) {
    require(workDuration > 0, "Prevented infinite loop!");
    // With 3 levels in 3000 ms, levels fall due at 1000, 2000 and 3000. It is a loop because one
    // long frame may pass several of these moments.
    while (checkStock() && workDuration * (levelsDone + 1) / levelsToRestock <= currentTime) {
        const std::vector<IngredientButton*> pass = itemsOfNextPass();
        if (pass.empty()) break;
        for (IngredientButton* item : pass) doIncStockOf(*item);
        // Charged per pass and not per item, so refilling three items together takes a single unit
        // of the shelf's own stock.
        if (stock.usesStock) incStock(*this, -1);
    }
    return checkStock();
}

void Shelf::doIncStockOf(IngredientButton& item) {
    const Vec2 from = throwPos ? level().toRoom(*this, localBounds().topLeft() + *throwPos) : getProductCenter();
    incStock(item, 1, throwCopy(level(), item.imageId(), from, item.getProductCenter()));
    // Counts per item, so a joint pass moves the schedule on by several levels. Two items missing
    // 2 each in 4000 ms are refilled at 1000 and again at 3000.
    ++levelsDone;
    level().hooks.onRestock(name, 1);
}

}  // namespace cw
