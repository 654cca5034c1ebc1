#pragma once

#include <memory>
#include <vector>

#include "game/events/EventItem.h"
#include "game/level/LevelEvent.h"

namespace cw {

class ChallengeManager;
class ClassRegistry;
class GameLevel;
class TaskSystem;

/// The side task of a shift, and what all its kinds share: items, steps, score, hints, and the one decision that ends
/// it. It starts on the trigger "startEvent". The animations it asks for by id ("eventStart", "eventThanks", "eventWon"
/// and so on) are all optional.
class Event : public LevelEvent {
public:
    static void describe(ClassInfo<Event>& info);
    void init(const Table& desc) override;

    bool hasStarted() const { return started; }
    /// Decided, one way or the other. From then on nothing counts or scores.
    bool isCompleted() const { return completed; }
    bool isWon() const { return completed && won; }
    bool isRunning() const { return started && !completed; }
    const std::vector<std::unique_ptr<EventItem>>& items() const { return itemList; }
    /// From 0 to 1.
    virtual double getProgress() const;

    void onInitialized() final;
    void onShiftStart() override;
    void onShiftFinishStart() override;
    void onShiftFinish() override;
    bool handleTrigger(std::string_view trigger, Table& meta) override;

    /// Fade the bar of the first item, for cutscenes.
    void showProgressBar();
    void hideProgressBar();

    /// Hears of each item that is done, before the level does.
    Handler<void(EventItem&)> onEventStepDone;

protected:
    /// Makes an item of every object of exactly this class; empty for none.
    virtual std::string_view matchingItemType() const { return {}; }
    virtual std::unique_ptr<EventItem> makeItem(TablePtr record) const;
    /// The items are gathered, and those that can be are resolved.
    virtual void onItemsGathered() {}
    virtual void setupChallenge();
    virtual void onStart();
    /// Every frame of the running event in which the shift's clock runs.
    virtual void advance(double) {}
    /// A kind puts its own handlers on the object here.
    virtual void onItemShown(EventItem&) {}
    virtual void restoreItem(EventItem& item);
    /// Wins when all items are done, and otherwise says thanks. Null for an event without items.
    virtual void onItemDone(EventItem* item);
    virtual int getNumItemsTodoTotal() const { return static_cast<int>(itemList.size()); }
    virtual bool areAllItemsDone() const { return itemsDone >= getNumItemsTodoTotal(); }
    virtual Vec2 getFloaterPosition(const Object* object) const;
    /// The event has just been decided.
    virtual void eventEnd() {}
    /// The event is being removed: a kind takes the handlers that it laid on objects other than its items off again.
    virtual void releaseObjects() {}
    void onRemove() override;
    void eventWon();
    void eventLost();

    GameLevel& level() const;
    TaskSystem& tasks() const;
    ChallengeManager& challengeManager() const;

    int getNumStepsTodo() const;
    void stepDone(EventItem& item);
    void itemDone(EventItem& item);
    /// Awards `scoreOneDone`, so many times, with a floater at the object.
    void scoreItemDone(const Object* object, int count = 1);
    void onProgress();
    void createProgressBar(EventItem& item, double initialProgress) {
        item.createProgressBar(bar, barPos, initialProgress);
    }
    /// Without an object, points at `hintObject` again.
    void showHint(const Value& object = {});
    void hideHintArrow();
    /// Whether somebody is at work on the object, or on the way, or has that work queued.
    bool isWorkPendingOn(Object& object) const;
    /// Makes the task last as long as work on the object takes, with the worker at it.
    static void playWork(const Object& object, WorkTask& task, std::optional<Direction> defaultFacing);
    /// Runs the callback once the animation of that id has played; soon, when there is none.
    void afterAnimation(std::string_view id, const Table& params, Handler<void()> callback);

    void onTick(double ms) final;

    bool showHintOnStart = true;
    bool hideItemOnDone = false;
    double barFadeDuration = 600;
    std::optional<Vec2> floaterPosition;
    /// Until the event is completed: whether the shift's end would win it.
    bool won = false;
    int itemsDone = 0;

private:
    /// An animation that the items' objects play, given by the fields `<name>Animation`, `<name>AnimationCycles` and so
    /// on.
    struct ItemAnimation {
        static std::optional<ItemAnimation> from(const Table& desc, const std::string& prefix);

        std::string name;
        PlayOptions options;
    };

    void showItem(EventItem& item);
    void showItems();
    void showItemByTrigger(const Table& meta);
    void restoreItems();
    void decide(bool isWin);
    void sayThanks(const EventItem* item);
    void awardScore(int points, Table floater);
    EventItem* determineItem(const Value& designation) const;
    void watchForInactivity(double ms);

    bool autoStart = false;
    bool initObjectsHidden = false;
    bool showItemsOnStart = true;
    bool hideItemsOnWin = false;
    bool hideItemsOnLose = false;
    bool hideItemsAtEnd = false;
    bool floatersFromHero = false;
    double showFadeInDuration = 1000;
    double foundFadeOutDuration = 200;
    int scoreOneDone = 0;
    int scoreAllDone = 0;
    std::optional<int> numItemsTodo;
    /// Whether the shift follows this event's progress; by default when there is one step to do.
    std::optional<bool> trackProgress;
    Value hintObject;
    Value inactivityHintObject;
    std::string bar = "progressbar_default";
    Vec2 barPos;
    TablePtr eventStartParams;
    Table sequenceThanksParams;
    std::optional<ItemAnimation> startAnimation;
    std::optional<ItemAnimation> doneAnimation;
    std::vector<Value> itemRecords;

    std::vector<std::unique_ptr<EventItem>> itemList;
    const EventItem* lastItemDone = nullptr;
    bool started = false;
    bool completed = false;
    double idleMs = 0;
};

/// An event whose items carry state of their own, as the class `Item`.
template <class Item>
class EventOf : public Event {
protected:
    std::unique_ptr<EventItem> makeItem(TablePtr record) const override {
        return std::make_unique<Item>(std::move(record));
    }
    static Item& typed(EventItem& item) { return static_cast<Item&>(item); }

public:
    std::vector<Item*> typedItems() const {
        std::vector<Item*> list;
        for (const auto& item : items()) list.push_back(&typed(*item));
        return list;
    }
};

void registerEventClasses(ClassRegistry& classes);

}  // namespace cw
