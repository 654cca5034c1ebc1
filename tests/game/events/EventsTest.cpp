#include "game/challenges/ChallengeManager.h"
#include "game/events/AnimationsEvent.h"
#include "game/events/DeliverEvent.h"
#include "game/events/FixEvent.h"
#include "game/events/KeepItUpEvent.h"
#include "game/events/PackageDeliveryEvent.h"
#include "game/level/Order.h"
#include "game/shift/Shift.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class EventsTest : public LevelTest {
protected:
    /// Starts a shift that stays open until it is finished by hand, with 1 point a step and 10 for the win.
    template <class Kind = Event>
    Kind& start(std::string_view settings, std::string_view moreScript = {}) {
        openLevel("levelDesc.closeDelay = 9999999\n" + std::string(moreScript) +
                  "\nlevelDesc.eventDesc = {autoStart = true, scoreOneDone = 1, scoreAllDone = 10, " +
                  std::string(settings) + "}")
            .shiftStart();
        run(100);
        return dynamic_cast<Kind&>(*level().event);
    }

    void workAt(std::string_view name) {
        tap(object(name));
        ASSERT_TRUE(runQueueOf(hero()));
    }

    int score() { return level().shift().result().score; }
    Challenge::State challengeState() { return level().challengeManager().challenge()->state(); }

    static constexpr std::string_view packages = R"(
        class = "PackageDeliveryEvent", numDeliveriesNeeded = 2, deliveryWaitTime = 3000, timeBeforeFirstDelivery = 0,
        timeBetweenDeliveriesMin = 500, timeBetweenDeliveriesMax = 500, deliveryCharacterDesc = {base = "worker"},
        deliveryIcon = "book:ward", deliveryStartPosition = {x = 1500, y = 1400}, deliveryPosition = {x = 900, y = 1400})";
    static constexpr std::string_view deliverRoom = R"(
        levelDesc.objects[5] = {name = "pills", class = "DeliverButton", image = "button#pill2", x = 700, y = 1000,
                                usesStock = true, maxStock = 2})";
};

TEST_F(EventsTest, NeglectLosesEveryKindAndGivesTheObjectsBack) {
    for (const std::string_view settings : {
             std::string_view(R"(class = "AnimationsEvent", eventObjectId = "jar")"),
             std::string_view(R"(class = "FixEvent", items = {{obj = "jar", workDuration = 5}})"),
             std::string_view(R"(class = "HiddenObjectEvent", items = {{obj = "jar"}})"),
             std::string_view(R"(class = "KeepItUpEvent", items = {{obj = "jar", drainDuration = 2000}})"),
             std::string_view(R"(class = "DeliverEvent", items = {{obj = "jar", itemsToOrder = {"#pill2"}}})"),
             packages,
         }) {
        SCOPED_TRACE(settings);
        const Event& event = start(settings, deliverRoom);
        run(12'000);
        level().finishShift();
        EXPECT_TRUE(event.isCompleted());
        EXPECT_FALSE(event.isWon());
        EXPECT_EQ(challengeState(), Challenge::State::Failed);
        EXPECT_EQ(score(), 0);
        const Object& jar = object("jar");
        EXPECT_FALSE(jar.handlers.onClick);
        EXPECT_FALSE(jar.workHandlers.onWorkFinish);
        EXPECT_EQ(jar.workStyle().duration, 1000);
    }
}

TEST_F(EventsTest, AVisitWithoutACutsceneCountsAtOnce) {
    auto& event = start<AnimationsEvent>(R"(class = "AnimationsEvent", eventObjectId = "jar", nrOfAnimations = 2,
                                            minNextAnimationDuration = 1000, maxNextAnimationDuration = 1000)");
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(runUntil([&] { return object("jar").handlers.onClick && event.waitingVisitor(); }));
        tap(object("jar"));
        EXPECT_FALSE(event.waitingVisitor());
    }
    EXPECT_TRUE(event.isWon());
    EXPECT_EQ(challengeState(), Challenge::State::Won);
    EXPECT_EQ(score(), 12);
}

TEST_F(EventsTest, EachFixAmountIsAStepOfTheRepair) {
    const Event& event = start(R"(class = "FixEvent", fixAmount = 1000, numItemsTodo = 9,
                                  items = {{obj = "jar", numSteps = 2}, {obj = "counter", fixAmount = 0}})");
    workAt("jar");
    EXPECT_NEAR(event.getProgress(), 1.0 / 3, 0.01);
    workAt("jar");
    EXPECT_FALSE(event.isCompleted());
    workAt("counter");
    EXPECT_TRUE(event.isWon());
    EXPECT_EQ(score(), 13);
}

TEST_F(EventsTest, ARepairThatIsBrokenOffKeepsItsProgressUnlessItResets) {
    for (const bool resets : {false, true}) {
        const Event& event =
            start(std::string(R"(class = "FixEvent", items = {{obj = "jar"}}, resetProgressOnCancel = )") +
                  (resets ? "true" : "false"));
        tap(object("jar"));
        ASSERT_TRUE(runUntil([&] { return event.getProgress() >= 0.5; }));
        object("counter").onClickAddWorkTask();
        ASSERT_TRUE(runQueueOf(hero()));
        EXPECT_NEAR(event.getProgress(), resets ? 0 : 0.5, 0.02);
        EXPECT_TRUE(object("jar").clickable);
    }
}

TEST_F(EventsTest, AHiddenObjectIsFoundThroughWhatStandsInFrontOfIt) {
    const Event& event = start(R"(class = "HiddenObjectEvent", initObjectsHidden = true, hideItemOnDone = true)", R"(
        levelDesc.objects[5] = {name = "page", class = "HiddenObject", image = "page", x = 400, y = 1300, layer = -1})");
    run(1000);
    tap(object("page"));
    EXPECT_TRUE(event.isWon());
    EXPECT_EQ(score(), 11);
}

TEST_F(EventsTest, AnObjectHearsWhatTheEventDoesWithIt) {
    Event& event =
        start(R"(class = "HiddenObjectEvent", autoStart = false, hideItemOnDone = true, items = {{obj = "jar"}})");
    std::vector<std::string> heard;
    for (const char* hook : {"onEventShow", "onEventItemDone", "onEventHide"})
        object("jar").setField(
            hook, Value::function([&heard, hook](Arguments) -> Value { return heard.emplace_back(hook); }));
    event.onEventStepDone = [&](EventItem& item) { heard.push_back(item.name()); };
    level().fireTrigger("startEvent");
    run(100);
    tap(object("jar"));
    EXPECT_EQ(heard, (std::vector<std::string>{"onEventShow", "onEventItemDone", "jar", "onEventHide"}));
}

TEST_F(EventsTest, BarsThatAreKeptUpWinWhenTheTimeIsOver) {
    const Event& event =
        start(R"(class = "KeepItUpEvent", duration = 12000, items = {{obj = "jar", drainDuration = 8000}})");
    run(5000);
    workAt("jar");
    EXPECT_GT(event.getProgress(), 0.95);
    ASSERT_TRUE(runUntil([&] { return event.isCompleted(); }));
    EXPECT_TRUE(event.isWon());
}

TEST_F(EventsTest, ABarDrainsOnWhenItsRefillIsCalledOff) {
    const Event& event =
        start(R"(class = "KeepItUpEvent", duration = 12000, items = {{obj = "jar", drainDuration = 4000}})");
    tap(object("jar"));
    level().abortWorkTasksOn(object("jar"));
    run(100);
    EXPECT_TRUE(object("jar").clickable);
    ASSERT_TRUE(runUntil([&] { return event.isCompleted(); }));
    EXPECT_FALSE(event.isWon());
}

TEST_F(EventsTest, EachPackageCountsOnce) {
    auto& event = start<PackageDeliveryEvent>(packages);
    for (int taken = 1; taken <= 2; ++taken) {
        ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
        const Handler<void()> click = event.waitingCourier()->handlers.onClick;
        click();
        click();
        ASSERT_TRUE(runQueueOf(hero()));
        EXPECT_DOUBLE_EQ(event.getProgress(), taken / 2.0);
    }
    EXPECT_TRUE(event.isWon());
    EXPECT_EQ(score(), 12);
}

TEST_F(EventsTest, AStepStillQueuedAtTheShiftsEndChangesNothing) {
    auto& event = start<PackageDeliveryEvent>(std::string(packages) + ", numDeliveriesNeeded = 1");
    ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
    tap(*event.waitingCourier());
    level().finishShift();
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_FALSE(event.isWon());
    EXPECT_EQ(score(), 0);
}

TEST_F(EventsTest, ABinIsServedFromTheTray) {
    const Event& event = start(R"(class = "DeliverEvent", timeBeforeFirstOrder = 0, doCreditsForItemDelivered = false,
                                  items = {{obj = "jar", itemsToOrder = {"#pill2"}}})",
                               deliverRoom);
    const Order& order = *object("jar").order();
    ASSERT_EQ(order.numProductsLeft(), 1);
    workAt("jar");
    EXPECT_EQ(event.getProgress(), 0);
    // One product is the item's own, and one comes from the room's deliver button.
    for (int delivered = 1; delivered <= 2; ++delivered) {
        ASSERT_TRUE(runUntil([&] { return order.numProductsLeft() == 1; }));
        workAt("pills");
        workAt("jar");
        EXPECT_DOUBLE_EQ(event.getProgress(), delivered / 2.0);
    }
    EXPECT_TRUE(event.isWon());
}

}  // namespace
}  // namespace cw
