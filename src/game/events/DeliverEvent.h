#pragma once

#include "core/Convert.h"
#include "game/events/Event.h"
#include "game/objects/IngredientButton.h"

namespace cw {

/// Dispenses what the deliver event's bins order, one at a time.
class DeliverButton : public IngredientButton {
public:
    void init(const Table& desc) override;
};

/// A bin; the deliver event makes an item of every one of these.
class DeliverObject : public Object {};

struct Bin : EventItem {
    using EventItem::EventItem;

    std::vector<std::string> itemsToOrder;
    /// Absent while the next order is being announced.
    std::optional<double> nextOrderTimer;
    /// Until the heroine may remark on a wrong delivery again.
    double showMessageTimer = 0;
};

/// Bins that order products now and then, which the heroine brings on her tray.
class DeliverEvent : public EventOf<Bin> {
public:
    static void describe(ClassInfo<DeliverEvent>& info);
    double getProgress() const override;

    /// Hears of each order as it is placed.
    Handler<void(Bin&, const std::string& product)> onNextOrder;

protected:
    std::string_view matchingItemType() const override { return "DeliverObject"; }
    void onItemsGathered() override;
    void setupChallenge() override;
    void onStart() override;
    void advance(double ms) override;
    int getNumItemsTodoTotal() const override;
    bool areAllItemsDone() const override;
    void restoreItem(EventItem& item) override;
    void onItemDone(EventItem* item) override;

    // The steps that a kind of deliver event may do its own way.

    /// Of the names given, those that the room can make.
    virtual std::vector<std::string> calculateProductsToOrder(std::vector<std::string> products) const;
    /// Fills the bin's list of what it will order, and sets its first order's time.
    virtual void initOrder(Bin& bin);
    virtual double getNextOrderTime();
    /// Announces the bin's next order and places it once the announcement is over.
    virtual void onNewOrderStart(Bin& bin);
    virtual void onDeliverProducts(Bin& bin, int numDelivered, int totalProductsLeft, bool balloonEmpty);
    /// Scores what was delivered; the count of what is left falls whether or not it scores.
    virtual void creditsForItemDelivered(Bin& bin, int numDelivered);
    virtual void onDeliverItemDone(Bin& bin);
    /// The text key of the heroine's remark on a wrong delivery; absent for none.
    virtual Value getMessageId(const Bin& bin) const;

private:
    std::vector<std::string> productsWantedBy(const Bin& bin) const;
    void setUpBin(Bin& bin);
    void placeNextOrder(Bin& bin);
    void showOrder(Bin& bin);
    bool onWorkStart(Bin& bin, WorkTask& task);
    void onWorkFinish(Bin& bin, WorkTask& task);
    void creditDelivery(Bin& bin, int count);
    void remarkOnWrongDelivery(Bin& bin, Character& worker);

    /// Whether single products count, or else finished bins.
    bool countItemsToFind = true;
    bool allProductsAtOnce = false;
    int maxItemsInOrderAtTheSameTime = 1;
    Range timeBetweenOrders{5000, 10000};
    bool doCreditsForItemDelivered = true;
    std::optional<double> timeBeforeFirstOrder;
    std::optional<int> maxItemsInOrderBalloon;
    Value customOverhead;
    std::string deliverProductSound;

    int totalItemsToFind = 0;
    int remainingItemsToFind = 0;
};

}  // namespace cw
