/*
 * Lets bins order products and takes them from the worker's tray. Each bin has a list of products
 * it has yet to order and an Order with those it is asking for now; advance() moves products from
 * the first to the second one by one, after a pause and an announcement. Finished work delivers
 * what the tray has, and the difference in the order is scored and taken off the event's count. A
 * bin is done when both its list and its order are empty. Setting up the bins has to come before
 * the challenge, which needs the total they add up to.
 */
#include "game/events/DeliverEvent.h"

#include <algorithm>

#include "core/ClassInfo.h"
#include "engine/Engine.h"
#include "engine/tasks/TaskSystem.h"
#include "game/challenges/ChallengeManager.h"
#include "game/characters/Character.h"
#include "game/level/GameLevel.h"
#include "game/level/Order.h"
#include "game/level/Tray.h"
#include "game/tasks/MessageTasks.h"
#include "game/tasks/WorkTask.h"

namespace cw {
namespace {

constexpr double remarkIntervalMs = 5000;
constexpr double remarkMs = 2000;
/// Work that takes no longer than this is over before a sound could be heard.
constexpr double instantWorkMs = 100;

// Anything but a table, such as an absent setting, gives an empty list.
std::vector<std::string> textsOf(const Value& list) {
    return list.isTable() ? fromValue<std::vector<std::string>>(list) : std::vector<std::string>();
}

}  // namespace

void DeliverButton::init(const Table& desc) {
    deactivateOnWorkFinish = true;
    if (removeTrayHandler.isAbsent()) removeTrayHandler = "self";
    IngredientButton::init(desc);
    // The event's own start says what these buttons are for.
    setField("introductionTextId", "none");
}

void DeliverEvent::describe(ClassInfo<DeliverEvent>& info) {
    // Read from the objects of its items.
    info.reads({"acceptedProducts", "badDeliveryMsgId", "preventOrderHints", "introductionTextId"});
    info.field("countItemsToFind", &DeliverEvent::countItemsToFind);
    info.field("allProductsAtOnce", &DeliverEvent::allProductsAtOnce);
    info.field("maxItemsInOrderAtTheSameTime", &DeliverEvent::maxItemsInOrderAtTheSameTime);
    info.field("minTimeBetweenOrders", &DeliverEvent::timeBetweenOrders, &Range::min);
    info.field("maxTimeBetweenOrders", &DeliverEvent::timeBetweenOrders, &Range::max);
    info.field("doCreditsForItemDelivered", &DeliverEvent::doCreditsForItemDelivered);
    info.field("timeBeforeFirstOrder", &DeliverEvent::timeBeforeFirstOrder);
    info.field("maxItemsInOrderBalloon", &DeliverEvent::maxItemsInOrderBalloon);
    info.field("customOverhead", &DeliverEvent::customOverhead);
    info.field("deliverProductSound", &DeliverEvent::deliverProductSound);
}

void DeliverEvent::onItemsGathered() {
    level().forEachDescendant<DeliverButton>(
        [this](DeliverButton& button) { level().addPossibleProduct(button.getIngredientNameForLogic()); });
    // Each bin adds its products to totalItemsToFind, so the remaining count can be set only after
    // this loop.
    for (Bin* bin : typedItems()) setUpBin(*bin);
    remainingItemsToFind = totalItemsToFind;
}

std::vector<std::string> DeliverEvent::productsWantedBy(const Bin& bin) const {
    std::vector<std::string> wanted = textsOf(bin.setting("acceptedProducts"));
    // There are three cases. Products named in the bin's own record are filtered by
    // calculateProductsToOrder(), a setting found elsewhere is taken as it is, and with no setting
    // at all the bin wants what every deliver button gives.
    if (bin.record.has("acceptedProducts")) {
        wanted = calculateProductsToOrder(std::move(wanted));
    } else if (bin.setting("acceptedProducts").isAbsent()) {
        level().forEachDescendant<DeliverButton>(
            [&](DeliverButton& button) { wanted.push_back(button.getIngredientNameForLogic()); });
    }
    std::erase(wanted, "");
    // The bin's own list goes in front, unfiltered and in addition to the rest: {"tea"} with
    // accepted products {"cake", ""} gives {"tea", "cake"}.
    const std::vector<std::string> own = textsOf(bin.record["itemsToOrder"]);
    wanted.insert(wanted.begin(), own.begin(), own.end());
    return wanted;
}

std::vector<std::string> DeliverEvent::calculateProductsToOrder(std::vector<std::string> products) const {
    std::erase_if(products, [this](const std::string& product) { return !level().isValidProduct(product); });
    return products;
}

void DeliverEvent::setUpBin(Bin& bin) {
    require(bin.obj != nullptr, "This object is still a string: '" + bin.name() + "' level: nil");
    // Keeps the object's state before the lines below change it, because restoring the item is
    // what takes the event's handlers off again.
    bin.preserve();
    Object& object = *bin.obj;
    object.clickable = true;
    object.setField("preventOrderHints", true);
    object.handlers.onClick = [&object] { object.onClickAddWorkTask(); };
    object.workHandlers.onWorkStart = [this, &bin](WorkTask& task) { return onWorkStart(bin, task); };
    object.workHandlers.onWorkUpdate = [](WorkTask&, double) { return false; };
    object.workHandlers.onWorkFinish = [this, &bin](WorkTask& task) { onWorkFinish(bin, task); };
    Order& order = object.createOrder();
    // Without a setting of the event's, the order keeps its own number of slots.
    order.orderMaxSlotCount = maxItemsInOrderBalloon.value_or(order.orderMaxSlotCount);
    initOrder(bin);
    for (const std::string& product : bin.itemsToOrder) level().addPossibleProduct(product);
    // Has to be counted before the next line, which may empty the list.
    totalItemsToFind += static_cast<int>(bin.itemsToOrder.size());
    // With everything ordered at once the list is left empty, so advance() has nothing more to
    // place for this bin.
    if (allProductsAtOnce) order.setProducts(std::exchange(bin.itemsToOrder, {}));
}

void DeliverEvent::initOrder(Bin& bin) {
    bin.itemsToOrder = productsWantedBy(bin);
    // A first time of 0 is a valid setting and places the first order on the first tick that finds
    // room for it; only a missing one draws a random time.
    bin.nextOrderTimer = timeBeforeFirstOrder ? *timeBeforeFirstOrder : getNextOrderTime();
}

double DeliverEvent::getNextOrderTime() {
    return engine().random(timeBetweenOrders);
}

void DeliverEvent::setupChallenge() {
    // The target is at least 1, even when the bins order nothing.
    challengeManager().setupEventChallenge(std::max(1, getNumItemsTodoTotal()), EventMeasure::Count);
}

int DeliverEvent::getNumItemsTodoTotal() const {
    return countItemsToFind ? totalItemsToFind : Event::getNumItemsTodoTotal();
}

bool DeliverEvent::areAllItemsDone() const {
    return countItemsToFind ? remainingItemsToFind <= 0 : Event::areAllItemsDone();
}

double DeliverEvent::getProgress() const {
    // With 8 products in total and 6 remaining this is 1 - 6 / 8 = 0.25. A total of 0 would divide
    // by zero, so that case goes by finished bins instead.
    if (countItemsToFind && totalItemsToFind > 0)
        return 1 - static_cast<double>(remainingItemsToFind) / totalItemsToFind;
    return items().empty() ? 1 : static_cast<double>(itemsDone) / items().size();
}

void DeliverEvent::onStart() {
    Event::onStart();
    // Orders filled during setup become visible only here.
    for (Bin* bin : typedItems()) showOrder(*bin);
}

void DeliverEvent::showOrder(Bin& bin) {
    Order& order = *bin.obj->order();
    if (customOverhead.isAbsent()) return order.updateOrderOverhead();
    // An overhead of the event's own doesn't follow the order by itself, so it has to be taken
    // away when nothing is left to deliver.
    if (order.numProductsLeft() == 0) return bin.obj->removeOverhead();
    // A plain string is short for a table with just that image.
    bin.obj->createOverhead(customOverhead.isString() ? Table{{"image", customOverhead}} : customOverhead.table());
}

void DeliverEvent::advance(double ms) {
    for (Bin* bin : typedItems()) {
        // Runs down for every bin, also for those that have nothing more to order.
        bin->showMessageTimer -= ms;
        // An absent timer means that an order is being announced; skipping the bin keeps it from
        // being announced twice.
        if (!bin->nextOrderTimer || bin->itemsToOrder.empty()) continue;
        // The timer stands still while the order is full. With a maximum of 1, the pause to the
        // next order runs only after the present one is delivered.
        if (bin->obj->order()->numProductsLeft() >= maxItemsInOrderAtTheSameTime) continue;
        if ((*bin->nextOrderTimer -= ms) > 0) continue;
        bin->nextOrderTimer.reset();
        onNewOrderStart(*bin);
    }
}

void DeliverEvent::onNewOrderStart(Bin& bin) {
    afterAnimation("deliverOrderStart", {}, [this, &bin] { placeNextOrder(bin); });
}

void DeliverEvent::placeNextOrder(Bin& bin) {
    // The event may have been decided while the announcement played.
    if (isCompleted()) return;
    bin.nextOrderTimer = getNextOrderTime();
    // The list can't be empty here, since advance() announces only for bins that still have
    // products in it.
    const auto drawn = bin.itemsToOrder.begin() + engine().random.index(bin.itemsToOrder.size());
    // Copied out, because erasing the entry ends the life of what the iterator points at.
    const std::string product = *drawn;
    bin.itemsToOrder.erase(drawn);
    bin.obj->order()->addProduct(product);
    onNextOrder(bin, product);
    showOrder(bin);
}

bool DeliverEvent::onWorkStart(Bin& bin, WorkTask& task) {
    hideHintArrow();
    if (!isRunning()) return false;
    const Tray* tray = level().getTray(task.worker());
    // Only counts what would fit the order; the products leave the tray when the work finishes.
    if (tray && bin.obj->order()->countItemsToDeliver(*tray) > 0) {
        playWork(*bin.obj, task, Direction::Up);
        // Comes after playWork(), which sets the duration that is tested here.
        if (task.duration > instantWorkMs) bin.obj->loopSample(bin.obj->workSoundId.value_or(""));
    } else {
        bin.obj->doWrongAnimation(task);
    }
    return true;
}

void DeliverEvent::onWorkFinish(Bin& bin, WorkTask& task) {
    Order& order = *bin.obj->order();
    // The order doesn't report what it took, so the delivery is worked out from the counts: 3
    // before and 1 after means that 2 were delivered.
    const int before = order.numProductsLeft();
    if (Tray* tray = level().getTray(task.worker())) order.deliver(*tray);
    bin.obj->stopLoopSample();
    task.worker().playDefaultAnimation();
    if (order.numProductsLeft() == before) return remarkOnWrongDelivery(bin, task.worker());

    const int left = order.numProductsLeft();
    // An overhead of the event's own tells of no products, so it goes once the first of them is delivered.
    customOverhead.isAbsent() || left == 0 ? showOrder(bin) : bin.obj->removeOverhead();
    const int delivered = before - left;
    // The count has to fall before the bin is declared done below, since finishing an item asks
    // areAllItemsDone(), which reads that count.
    creditDelivery(bin, delivered);
    // The total includes products not yet ordered, so an empty balloon alone doesn't mean that the
    // bin is finished.
    onDeliverProducts(bin, delivered, left + static_cast<int>(bin.itemsToOrder.size()), left == 0);
    if (left == 0 && bin.itemsToOrder.empty()) onDeliverItemDone(bin);
}

void DeliverEvent::onDeliverProducts(Bin&, int, int totalProductsLeft, bool balloonEmpty) {
    if (totalProductsLeft == 0) {
        // Plays when this bin has nothing more to come; an order that is complete with others
        // still to follow gets the other animation.
        tasks().createAnimation("deliverAllDelivered");
    } else if (balloonEmpty) {
        tasks().createAnimation("deliverOrderDelivered");
    }
}

void DeliverEvent::creditDelivery(Bin& bin, int count) {
    bin.obj->playSample(deliverProductSound);
    remainingItemsToFind -= count;
    if (doCreditsForItemDelivered) creditsForItemDelivered(bin, count);
    // Reads the count lowered above, so it must stay after it.
    onProgress();
}

void DeliverEvent::creditsForItemDelivered(Bin& bin, int numDelivered) {
    scoreItemDone(bin.obj.get(), numDelivered);
}

void DeliverEvent::onDeliverItemDone(Bin& bin) {
    bin.obj->clickable = false;
    itemDone(bin);
}

void DeliverEvent::remarkOnWrongDelivery(Bin& bin, Character& worker) {
    if (bin.showMessageTimer > 0) return;
    // The wait starts even if no remark follows, as with an empty tray or a missing text.
    bin.showMessageTimer = remarkIntervalMs;
    const Tray* tray = level().getTray(worker);
    const Value textId = getMessageId(bin);
    if (!tray || tray->products().empty() || textId.isAbsent()) return;
    auto& remark = level().taskSystem().queueAtFront<MessageTask>(worker);
    remark.textId = fromValue<std::string>(textId);
    remark.duration = remarkMs;
    remark.needsClick = false;
}

Value DeliverEvent::getMessageId(const Bin& bin) const {
    return bin.setting("badDeliveryMsgId");
}

void DeliverEvent::onItemDone(EventItem* item) {
    Event::onItemDone(item);
    // The base class may just have won the event, which restores all of its items.
    if (!isWon()) return;
    // The restore has given the bins their own clickability; a won event takes no more deliveries.
    for (Bin* bin : typedItems()) {
        if (bin->obj) bin->obj->clickable = false;
    }
}

void DeliverEvent::restoreItem(EventItem& item) {
    Event::restoreItem(item);
    // An item can be restored without ever having been set up, and has no order then.
    if (!item.obj || !item.obj->order()) return;
    // Emptying the order makes showOrder() take the overhead away. This happens to a single
    // finished bin and, once the event is decided, to all of them, including those with products
    // still open.
    item.obj->order()->setProducts({});
    showOrder(typed(item));
}

}  // namespace cw
