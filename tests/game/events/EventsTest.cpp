/*
 * Runs level events through a shift and checks how they are won or lost, what they score, what
 * they leave behind on the objects they borrow and how they answer taps. start() writes the
 * settings into the level's event description, opens the level, starts the shift and returns the
 * running event. Tests then tap objects and let the heroine's task queue run out, because work and
 * deliveries count when she has carried them out and not at the tap. Waits go through runUntil()
 * where the moment depends on the event. WardParcelsTest opens named days instead and takes the
 * event as the day describes it.
 */
#include <fmt/core.h>
#include <fmt/ranges.h>

#include <functional>

#include "game/challenges/ChallengeManager.h"
#include "game/events/AnimationsEvent.h"
#include "game/events/DeliverEvent.h"
#include "game/events/FixEvent.h"
#include "game/events/KeepItUpEvent.h"
#include "game/events/PackageDeliveryEvent.h"
#include "game/level/Order.h"
#include "game/objects/Overhead.h"
#include "game/objects/ProgressBar.h"
#include "game/shift/Shift.h"
#include "game/tasks/WorkTask.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class EventsTest : public LevelTest {
protected:
    /// Starts a shift that stays open until it is finished by hand, with 1 point a step and 10 for the win.
    template <class Kind = Event>
    Kind& start(std::string_view settings, std::string_view moreScript = {}) {
        // Order matters here. moreScript comes before the event's description, so that the
        // settings can refer to tables it defines, such as levelDesc.lamp. The settings come last
        // because tests repeat a key in them, such as autoStart = false or scoreAllDone = 0, and
        // rely on the later value.
        openLevel("levelDesc.closeDelay = 9999999\n" + std::string(moreScript) +
                  "\nlevelDesc.eventDesc = {autoStart = true, scoreOneDone = 1, scoreAllDone = 10, " +
                  std::string(settings) + "}")
            .shiftStart();
        run(100);
        // The cast is to a reference, so settings that build another kind of event than Kind throw
        // std::bad_cast here instead of handing out a null pointer.
        return dynamic_cast<Kind&>(*level().event);
    }

    // Returns once the heroine has walked there and finished her queue. The assertion leaves just
    // this helper, so after a failure the calling test goes on.
    void workAt(std::string_view name) {
        tap(object(name));
        ASSERT_TRUE(runQueueOf(hero()));
    }

    // Points for steps and for the win end up in one sum: two steps at 1 and the win at 10 make
    // the 12 that several tests expect.
    int score() { return level().shift().result().score; }
    Challenge::State challengeState() { return level().challengeManager().challenge()->state(); }

    // The first courier comes without delay, and equal minimum and maximum fix the gap to the next
    // at 500 ms, so the timing can be checked exactly. A courier waits 3 s. The text ends without
    // a comma because tests append further settings to it, starting with their own comma.
    static constexpr std::string_view packages = R"(
        class = "PackageDeliveryEvent", numDeliveriesNeeded = 2, deliveryWaitTime = 3000, timeBeforeFirstDelivery = 0,
        timeBetweenDeliveriesMin = 500, timeBetweenDeliveriesMax = 500, deliveryCharacterDesc = {base = "worker"},
        deliveryIcon = "book:ward", deliveryStartPosition = {x = 1500, y = 1400}, deliveryPosition = {x = 900, y = 1400})";
    static constexpr std::string_view deliverRoom = R"(
        levelDesc.objects[5] = {name = "pills", class = "DeliverButton", image = "button#pill2", x = 700, y = 1000,
                                usesStock = true, maxStock = 2})";
};

// Plays an event to its win in one pass and leaves it alone in the next, then ends the shift both
// times. Whatever the outcome, the jar must come out as it went in, since a leftover handler or
// flag would change how it behaves for the rest of the level.
TEST_F(EventsTest, EveryKindIsWonByPlayingOrLostByNeglectAndGivesTheObjectsBack) {
    // The jar starts unclickable and unlit, so that what an event switches on shows if it is left on.
    const std::string room = std::string(deliverRoom) + R"(
        levelDesc.objects[2].clickable = false
        levelDesc.objects[2].doHighlight = false)";
    struct Kind {
        std::string_view settings;
        std::function<void()> play;
        /// A found hidden object keeps answering clicks.
        bool keepsClick = false;
    };
    const Kind kinds[] = {
        {R"(class = "AnimationsEvent", eventObjectId = "jar", nrOfAnimations = 1)", [&] { tap(object("jar")); }},
        {R"(class = "FixEvent", fixAmount = 500, items = {{obj = "jar"}})", [&] { workAt("jar"); }},
        {R"(class = "HiddenObjectEvent", items = {{obj = "jar", workCharacter = "chair"}})",
         [&] { tap(object("jar")); }, true},
        {R"(class = "KeepItUpEvent", duration = 6000, items = {{obj = "jar", drainDuration = 4000}})",
         [&] {
             // The bar empties in 4 s while the event lasts 6. A refill after 2 s gives it another
             // 4 s, which carries it past the end; left alone it runs dry before that.
             run(2000);
             workAt("jar");
             run(4000);
         }},
        {R"(class = "DeliverEvent", countItemsToFind = false, items = {{obj = "jar", itemsToOrder = {"#pill2"}}})",
         [&] { level().fireTrigger("eventStep"); }},
        {std::string_view(packages.data(), packages.size()),
         [&] {
             auto& event = dynamic_cast<PackageDeliveryEvent&>(*level().event);
             // A new courier has to be awaited for each package, as waitingCourier() is null
             // between two of them.
             for (int taken = 0; taken < 2; ++taken) {
                 ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
                 tap(*event.waitingCourier());
                 ASSERT_TRUE(runQueueOf(hero()));
             }
         }},
    };
    for (const Kind& kind : kinds) {
        for (const bool plays : {true, false}) {
            SCOPED_TRACE(std::string(kind.settings) + (plays ? ", played" : ", neglected"));
            const Event& event = start(kind.settings, room);
            if (plays) {
                kind.play();
                EXPECT_TRUE(event.isWon());
                // The win alone gives 10 and the number of steps differs between the kinds, so
                // this is a lower bound.
                EXPECT_GE(score(), 10);
            } else {
                run(12'000);
            }
            // A neglected event need not have ended by itself, the repair for one has no duration
            // in its settings, so the shift's end is what completes it, as a loss.
            level().finishShift();
            run(100);
            EXPECT_TRUE(event.isCompleted());
            EXPECT_EQ(event.isWon(), plays);
            EXPECT_EQ(challengeState(), plays ? Challenge::State::Won : Challenge::State::Failed);
            if (!plays) {
                EXPECT_EQ(score(), 0);
            }
            const Object& jar = object("jar");
            // Both flags were set to false by the room's script. Below, 1000 is the jar's work
            // duration outside the event, in contrast to the repair's 500, and workCharacter must
            // be absent although the hidden object's item sets it to the chair.
            EXPECT_FALSE(jar.clickable);
            EXPECT_FALSE(jar.doHighlight);
            EXPECT_EQ(static_cast<bool>(jar.handlers.onClick), kind.keepsClick);
            EXPECT_FALSE(jar.workHandlers.onWorkFinish);
            EXPECT_EQ(jar.workStyle().duration, 1000);
            EXPECT_TRUE(jar.getField("workCharacter").isAbsent());
        }
    }
}

TEST_F(EventsTest, AnEventRemovedBeforeItsObjectsTakesItsHandlersAlong) {
    // Looks the jar up afresh at each call, because each start() opens another level with another
    // jar.
    const auto jar = [this]() -> Object& { return object("jar"); };
    struct Kind {
        std::string_view settings;
        /// The object that bears the event's handlers once they are on.
        std::function<Object&()> bearer;
        bool keepsClick = false;
    };
    // The jar bears the handlers as soon as most of these events run. The visit's click handler
    // appears some time after the start, and a package is clicked on the courier, so those two
    // wait before they name their object.
    const Kind kinds[] = {
        {R"(class = "AnimationsEvent", eventObjectId = "jar", nrOfAnimations = 1)",
         [&]() -> Object& {
             EXPECT_TRUE(runUntil([&] { return static_cast<bool>(jar().handlers.onClick); }));
             return jar();
         }},
        {R"(class = "FixEvent", fixAmount = 500, items = {{obj = "jar"}})", jar},
        {R"(class = "HiddenObjectEvent", items = {{obj = "jar", workCharacter = "chair"}})", jar, true},
        {R"(class = "KeepItUpEvent", duration = 6000, items = {{obj = "jar", drainDuration = 4000}})", jar},
        {R"(class = "DeliverEvent", countItemsToFind = false, items = {{obj = "jar", itemsToOrder = {"#pill2"}}})",
         jar},
        {std::string_view(packages.data(), packages.size()),
         [&]() -> Object& {
             auto& event = dynamic_cast<PackageDeliveryEvent&>(*level().event);
             EXPECT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
             return *event.waitingCourier();
         }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.settings);
        start(kind.settings, deliverRoom);
        Object& bearer = kind.bearer();
        // Makes sure that there is a handler to take away; without one the checks after the
        // removal would pass without proving anything.
        ASSERT_TRUE(bearer.handlers.onClick || bearer.workHandlers.onWorkStart);
        level().event->remove();
        // The event's memory goes with this frame, so that the sanitizers catch a handler that still reaches it.
        run(frameMs);
        EXPECT_EQ(static_cast<bool>(bearer.handlers.onClick), kind.keepsClick);
        EXPECT_FALSE(bearer.workHandlers.onWorkStart);
        // The tap and the 3 s after it give leftover tasks or timers the chance to run now that
        // the event is gone.
        tap(bearer);
        run(3000);
    }
}

TEST_F(EventsTest, AVisitWithoutACutsceneCountsAtOnce) {
    auto& event = start<AnimationsEvent>(R"(class = "AnimationsEvent", eventObjectId = "jar", nrOfAnimations = 2,
                                            minNextAnimationDuration = 1000, maxNextAnimationDuration = 1000)");
    for (int visit = 0; visit < 2; ++visit) {
        // A visit can be taken when the visitor waits and the jar answers clicks, so both are
        // awaited. The count is checked straight after the tap, with no time run in between:
        // nothing is queued for the heroine.
        ASSERT_TRUE(runUntil([&] { return object("jar").handlers.onClick && event.waitingVisitor(); }));
        tap(object("jar"));
        EXPECT_FALSE(event.waitingVisitor());
    }
    EXPECT_TRUE(event.isWon());
    EXPECT_EQ(challengeState(), Challenge::State::Won);
    EXPECT_EQ(score(), 12);
}

TEST_F(EventsTest, EachFixAmountIsAStepOfTheRepair) {
    // The jar's two steps and the counter's one make three, so the first piece of work gives 1/3
    // and the score ends at 3 + 10 = 13. A fixAmount of 0 still needs a visit and counts as a
    // step. Asking for 9 items does not keep the event open once these three steps are done.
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
        // Work at the counter, which is no item of this event, calls the heroine away from the jar
        // halfway through. After it the progress stands at 0.5, or at 0 with the reset, and the
        // jar can be clicked to go on.
        object("counter").onClickAddWorkTask();
        ASSERT_TRUE(runQueueOf(hero()));
        EXPECT_NEAR(event.getProgress(), resets ? 0 : 0.5, 0.02);
        EXPECT_TRUE(object("jar").clickable);
    }
}

TEST_F(EventsTest, ARepairCutShortByTheShiftsEndLeavesTheHeroineStandingAsUsual) {
    // A fixAmount of 60000 cannot be finished in the short time before the shift ends, so the
    // repair is certain to be cut off in the middle.
    const Event& event = start(R"(class = "FixEvent", fixAmount = 60000, items = {{obj = "jar"}})");
    tap(object("jar"));
    ASSERT_TRUE(runUntil([&] { return event.getProgress() > 0; }));
    // She has to be in her working pose at this point, or the comparison with the default
    // animation at the end would hold without any reset.
    ASSERT_NE(hero().currentAnimation(), hero().defaultAnimation);
    level().finishShift();
    run(100);
    EXPECT_FALSE(event.isWon());
    EXPECT_TRUE(tasks().tasksOf<WorkTask>(hero()).empty());
    EXPECT_EQ(hero().direction, Direction::Down);
    EXPECT_EQ(hero().currentAnimation(), hero().defaultAnimation);
}

TEST_F(EventsTest, AnItemIsDesignatedByItsOwnRecord) {
    const Event& event = start(R"(class = "FixEvent", showItemsOnStart = false, items = {levelDesc.lamp})",
                               R"(levelDesc.lamp = {obj = "jar", fixAmount = 500})");
    const Object& jar = object("jar");
    ASSERT_FALSE(event.items().front()->shownForEvent);
    // The parameter is the very table that the items list holds, not the object's name. The event
    // finds the item through that record, so a copy with equal fields would not be the same
    // designation.
    level().fireTrigger("showEventItem", {{"params", level().getField("lamp")}});
    EXPECT_TRUE(event.items().front()->shownForEvent);
    EXPECT_TRUE(jar.clickable);
}

TEST_F(EventsTest, AHiddenObjectIsFoundThroughWhatStandsInFrontOfIt) {
    // No items are listed, yet the page is the one to find, and 1 + 10 = 11 points show that it
    // was a single step. Layer -1 puts it behind other objects, and the tap still has to reach it.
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
    // The hooks are set while the event has not started, which is why autoStart is off: the
    // showing of the item happens at the start and would otherwise go unheard. The expected order
    // has the object's own hook before the event's callback, and hiding last.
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
    // After 5 s an 8 s bar is down to about 3/8, so a value near 1 shows that the progress follows
    // the bar and not the elapsed time. Refilled now, the bar outlasts the 12 s of the event.
    EXPECT_GT(event.getProgress(), 0.95);
    ASSERT_TRUE(runUntil([&] { return event.isCompleted(); }));
    EXPECT_TRUE(event.isWon());
}

TEST_F(EventsTest, ABarDrainsOnWhenItsRefillIsCalledOff) {
    const Event& event =
        start(R"(class = "KeepItUpEvent", duration = 12000, items = {{obj = "jar", drainDuration = 4000}})");
    tap(object("jar"));
    // The refill is withdrawn before it could do anything. The bar must drain on and run dry after
    // about 4 of the 12 s, which loses the event, and the jar must accept clicks again in the
    // meantime.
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
        // Kept in a local so that it can be called a second time after the first click has already
        // taken the package. The second call must add nothing: progress goes 1/2, then 2/2.
        const Handler<void()> click = event.waitingCourier()->handlers.onClick;
        click();
        click();
        ASSERT_TRUE(runQueueOf(hero()));
        EXPECT_DOUBLE_EQ(event.getProgress(), taken / 2.0);
    }
    EXPECT_TRUE(event.isWon());
    EXPECT_EQ(score(), 12);
}

TEST_F(EventsTest, AWaitingCourierShowsTheTimeLeftBeforeTakingThePackageAway) {
    auto& event = start<PackageDeliveryEvent>(packages);
    const auto patience = [&] { return level().getChild<ProgressBar>("courier_patience"); };
    ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
    run(300);
    ASSERT_TRUE(patience());
    // Of 3000 ms, 300 are gone, which leaves 0.9; after 1500 more it is 1 - 1800/3000 = 0.4. The
    // tolerance of 0.02 allows for 60 ms.
    EXPECT_NEAR(patience()->getProgress(), 0.9, 0.02);
    // Screen y grows downwards, so a smaller bottom edge means that the bar lies above the middle
    // of the courier.
    EXPECT_LT(patience()->screenBounds().bottom(), event.waitingCourier()->screenBounds().center().y) << "overhead";
    run(1500);
    EXPECT_NEAR(patience()->getProgress(), 0.4, 0.02);
    ASSERT_TRUE(runUntil([&] { return !event.waitingCourier(); }, 2000));
    run(500);
    EXPECT_FALSE(patience()) << "it goes with the package";
}

TEST_F(EventsTest, ATapOnThePackageOverTheCouriersHeadTakesIt) {
    auto& event = start<PackageDeliveryEvent>(std::string(packages) + ", numDeliveriesNeeded = 1");
    ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
    run(500);
    const Rect package = event.waitingCourier()->overhead()->icon().screenBounds();
    const Vec2 top{package.center().x, package.y + package.height / 4};
    // The point, a quarter down the icon, must lie outside the courier himself; otherwise the tap
    // would hit him and say nothing about the package.
    ASSERT_FALSE(event.waitingCourier()->isInside(top));
    tap(top);
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_TRUE(event.isWon());
}

TEST_F(EventsTest, APressOnTheCourierTakesThePackageWhereverTheHandGoesOn) {
    auto& event = start<PackageDeliveryEvent>(std::string(packages) + ", numDeliveriesNeeded = 2");
    for (const bool isOnThePackage : {false, true}) {
        ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
        run(500);
        const Character& courier = *event.waitingCourier();
        const Vec2 from =
            isOnThePackage ? courier.overhead()->icon().screenBounds().center() : courier.screenBounds().center();
        press(from);
        run(100);
        // The finger goes down on the courier, or on the package in the second round, and comes up
        // over the jar. The package must be taken all the same, so the press decides and not the
        // release.
        release(object("jar").screenBounds().center());
        EXPECT_EQ(event.waitingCourier(), nullptr) << "dragged off towards the shelf";
        ASSERT_TRUE(runQueueOf(hero()));
    }
    EXPECT_TRUE(event.isWon());
}

TEST_F(EventsTest, APressAsTheCouriersBarRunsOutOrOnceTheRoomTakesTapsAgainStillTakesThePackage) {
    auto& event = start<PackageDeliveryEvent>(packages);
    const auto pressCourier = [&](const Character& courier) {
        tap(courier.screenBounds().center());
        ASSERT_TRUE(runQueueOf(hero()));
    };
    ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
    // The handle is kept because the press comes when the bar is already empty, and by then
    // waitingCourier() is not relied on. It serves for the second delivery too, as the same
    // character brings both packages.
    const Handle<Character> courier = *event.waitingCourier();
    run(3000 + 150);
    pressCourier(*courier);
    EXPECT_DOUBLE_EQ(event.getProgress(), 0.5) << "pressed just after his bar ran out";

    ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
    // At 2800 ms he has 200 left. Taps are then withheld for 1000, so by the plain clock he would
    // be 800 ms over his 3000 when pressed; the withheld time must not count against him.
    run(2800);
    levelScene().withholdRoomTaps(1000);
    run(1000);
    pressCourier(*courier);
    EXPECT_TRUE(event.isWon()) << "he waited while nobody could reach him";
}

using WardParcelsTest = LevelTest;

TEST_F(WardParcelsTest, ATapAnywhereOnTheCourierBesideTheIdleHeroineTakesTheParcel) {
    // Day 3 with nobody else coming in: the heroine waits on her spot, right beside where the courier stops.
    openQuietLevel("ward_3");
    level().shiftStart();
    auto& event = dynamic_cast<PackageDeliveryEvent&>(*level().event);
    const auto atTheTop = [](const Rect& r) { return Vec2{r.center().x, r.y + r.height / 6}; };
    const auto atTheRight = [](const Rect& r) { return Vec2{r.right() - r.width / 5, r.center().y}; };
    // One place for each of the day's four packages: the middle of the courier, a sixth below his
    // top edge, a fifth in from his right edge, and the icon over his head.
    const std::function<Vec2(const Character&)> places[] = {
        [](const Character& courier) { return courier.screenBounds().center(); },
        [&](const Character& courier) { return atTheTop(courier.screenBounds()); },
        [&](const Character& courier) { return atTheRight(courier.screenBounds()); },
        [](const Character& courier) { return courier.overhead()->icon().screenBounds().center(); },
    };
    int taken = 0;
    for (const auto& place : places) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
        run(700);
        ASSERT_TRUE(level().heroPos);
        // Taking the previous package moved the heroine, so she is put back on her waiting spot.
        // The courier has to be tapped with her close beside him in each round, where she might
        // catch the tap herself.
        hero().position = *level().heroPos;
        run(100);
        Character& courier = *event.waitingCourier();
        const Vec2 at = place(courier);
        ASSERT_TRUE(courier.isInside(at) || courier.overhead()->icon().isInside(at));
        press(at);
        run(120);
        release(at);
        run(100);
        EXPECT_EQ(event.waitingCourier(), nullptr) << "the tap at " << at.x << "," << at.y << " reached him";
        // Progress goes up in quarters, so it must pass taken / 4: above 0 for the first package,
        // above 0.25 for the second. A package counted late or not at all runs into the 5 s limit.
        ASSERT_TRUE(runUntil([&] { return event.getProgress() > taken / 4.0; }, 5000));
        ASSERT_TRUE(runQueueOf(hero()));
        ++taken;
    }
    EXPECT_TRUE(event.isWon());
}

TEST_F(WardParcelsTest, TheCouriersPatienceBarKeepsOffFacesAndWhatTakesTaps) {
    const auto barOf = [&] {
        const auto* bar = dynamic_cast<const ProgressBar*>(level().getChild("courier_patience"));
        return bar ? bar->back->screenBounds() : Rect();
    };
    // Returns the names of what the bar covers, so that a failure says what was hidden. People
    // count by their faces alone, the courier himself excepted, and other objects count if they
    // are clickable. Things not shown are ignored.
    const auto hidden = [&](const Rect& bar, const Character& courier) {
        std::vector<std::string> under;
        for (const Object* object : level().objectsOf<Object>()) {
            const bool isPerson = dynamic_cast<const Character*>(object) != nullptr;
            const Rect box = isPerson ? level().screenBoundsOf(static_cast<const Character*>(object)->faceBounds())
                                      : object->screenBounds();
            const bool counts = isPerson ? object != &courier : object->clickable;
            if (counts && object->isShown() && bar.overlaps(box)) under.push_back(object->name);
        }
        return fmt::format("{}", fmt::join(under, ", "));
    };
    // In the ward the courier stops in front of the medicine cabinet, where over his head the bar lay on its syringe.
    for (const char* day : {"ward_3", "pharmacy_2", "physio_9"}) {
        SCOPED_TRACE(day);
        openQuietLevel(day);
        level().shiftStart();
        auto& event = dynamic_cast<PackageDeliveryEvent&>(*level().event);
        ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }, 60'000));
        run(400);
        Character& courier = *event.waitingCourier();
        EXPECT_EQ(hidden(barOf(), courier), "");
        // The heroine comes to stand under it: it moves off her face.
        const Rect face = level().screenBoundsOf(hero().faceBounds());
        // Bounds are on the screen while positions are in the level, so both points are converted
        // before they are subtracted. The difference brings the middle of her face exactly onto
        // the middle of the bar.
        const Vec2 bar = level().toLocal(barOf().center());
        hero().position += bar - level().toLocal(face.center());
        run(700);
        EXPECT_EQ(hidden(barOf(), courier), "");
        // He must still be waiting, since a bar that had gone with his package would cover nothing
        // and pass the check above.
        EXPECT_TRUE(event.waitingCourier());
    }
}

TEST_F(EventsTest, AStepStillQueuedAtTheShiftsEndChangesNothing) {
    auto& event = start<PackageDeliveryEvent>(std::string(packages) + ", numDeliveriesNeeded = 1");
    ASSERT_TRUE(runUntil([&] { return event.waitingCourier() != nullptr; }));
    tap(*event.waitingCourier());
    // The tap has queued the work of taking the package, and the shift ends before the heroine
    // gets to it. Running the queue afterwards must neither win the event nor score.
    level().finishShift();
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_FALSE(event.isWon());
    EXPECT_EQ(score(), 0);
}

TEST_F(EventsTest, ABinIsServedFromTheTray) {
    const Event& event = start(R"(class = "DeliverEvent", timeBeforeFirstOrder = 0, doCreditsForItemDelivered = false,
                                  items = {{obj = "jar", itemsToOrder = {"#pill2"}}})",
                               deliverRoom);
    // The reference is held over both deliveries, as the second product turns up in this same
    // order.
    const Order& order = *object("jar").order();
    ASSERT_EQ(order.numProductsLeft(), 1);
    // The tray is still empty, so a visit to the jar alone must deliver nothing.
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
    EXPECT_FALSE(object("jar").clickable);
}

TEST_F(EventsTest, ABinWithItsOwnOverheadDropsItOnceSomethingOfTheOrderIsDelivered) {
    start(R"(class = "DeliverEvent", timeBeforeFirstOrder = 0, customOverhead = "exclamation:game",
             maxItemsInOrderAtTheSameTime = 2, items = {{obj = "jar", itemsToOrder = {"#pill2", "#pill2"}}})",
          deliverRoom);
    const Object& jar = object("jar");
    // Both products have to be in the order at the same time. Delivering one then leaves the order
    // unfinished at 1, which shows that the overhead goes with the first delivery and not with the
    // whole order.
    ASSERT_TRUE(runUntil([&] { return jar.order()->numProductsLeft() == 2; }));
    ASSERT_TRUE(jar.overhead());
    workAt("pills");
    workAt("jar");
    ASSERT_EQ(jar.order()->numProductsLeft(), 1);
    EXPECT_FALSE(jar.overhead());
}

TEST_F(EventsTest, ABinThatIsNotShownYetStillTakesItsDelivery) {
    // Empty acceptedProducts keep the room's button from adding a product, so the jar's own one is
    // the whole order list and a single delivery wins, where the bin served from the tray needed
    // two.
    const Event& event = start(R"(class = "DeliverEvent", showItemsOnStart = false, timeBeforeFirstOrder = 0,
                                  items = {{obj = "jar", acceptedProducts = {}, itemsToOrder = {"#pill2"}}})",
                               deliverRoom);
    ASSERT_EQ(object("jar").order()->numProductsLeft(), 1);
    workAt("pills");
    workAt("jar");
    EXPECT_TRUE(event.isWon());
    EXPECT_EQ(score(), 12);
}

TEST_F(EventsTest, AScoreStartsAtTheObjectsOwnPointThenTheEventsThenOverTheObject) {
    struct Case {
        std::string_view item;
        std::string_view event;
        Vec2 expected;
    };
    // The object's point is an offset from where it stands; the event's is a point in the room.
    for (const Case& each : {
             // The jar stands at (1600, 900), so the offset leads to (1400, 800). The item's point
             // goes before the event's, and with neither the score appears straight above the jar.
             Case{"floaterPosition = {x = -200, y = -100}", "floaterPosition = {x = 700, y = 700}", {1400, 800}},
             Case{"", "floaterPosition = {x = 700, y = 700}", {700, 700}},
             Case{"", "", {1600, 758}},
         }) {
        SCOPED_TRACE(std::string(each.item) + " / " + std::string(each.event));
        start(fmt::format(R"(class = "HiddenObjectEvent", scoreAllDone = 0, items = {{{{obj = "jar", {}}}}}, {})",
                          each.item, each.event));
        tap(object("jar"));
        // Read right after the tap, before time runs and the floater can move. With scoreAllDone =
        // 0 the win adds no second one, so exactly one is expected.
        const auto& floaters = level().floaterLayer().children();
        ASSERT_EQ(floaters.size(), 1u);
        EXPECT_EQ(floaters.front()->position, each.expected);
        if (!each.item.empty()) {
            // Once the event runs, the jar's field holds the resolved point in the room, (1400,
            // 800), and no longer the offset from the script.
            EXPECT_EQ(fromValue<Vec2>(object("jar").getField("floaterPosition")), each.expected);
        }
    }
}

TEST_F(EventsTest, ARepairThatVanishesWhenDoneEndsOnItsLastFrame) {
    const Event& event =
        start(R"(class = "FixEvent", fixAmount = 1000, hideItemOnDone = true, items = {{obj = "jar"}})");
    const Object& jar = object("jar");
    const int frames = jar.frameCount();
    ASSERT_GT(frames, 1);
    tap(jar);
    ASSERT_TRUE(runUntil([&] { return event.getProgress() >= 0.5; }));
    // Without a frame for the fixed state, half the work is half the frames.
    EXPECT_EQ(jar.frame, frames / 2);
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_TRUE(event.isWon());
    // Frames count from 0, so the last is frames - 1. The jar object can still be read here
    // although the event has hidden it.
    EXPECT_EQ(jar.frame, frames - 1);
}

TEST_F(EventsTest, AnObjectsEmptyWorkSoundSilencesTheRepair) {
    for (const bool silenced : {false, true}) {
        SCOPED_TRACE(silenced);
        const Event& event = start(R"(class = "FixEvent", workSoundId = "write:sound", items = {{obj = "jar"}})",
                                   silenced ? R"(levelDesc.objects[2].workSoundId = "")" : "");
        tap(object("jar"));
        // The sound loops while she works, so it is looked at when progress has begun and not
        // while she is still walking to the jar. The jar's own workSoundId goes before the
        // event's.
        ASSERT_TRUE(runUntil([&] { return event.getProgress() > 0; }));
        EXPECT_EQ(object("jar").isLoopingSample(), !silenced);
    }
}

TEST_F(EventsTest, ARefillThatNothingRemarksOnIsMarkedToStayActive) {
    for (const bool remarked : {false, true}) {
        SCOPED_TRACE(remarked);
        start(R"(class = "KeepItUpEvent", items = {{obj = "jar", drainDuration = 8000}})");
        int remarks = 0;
        if (remarked) level().hooks.onFillBarStart = [&](BaseLevel&, Object&) { ++remarks; };
        tap(object("jar"));
        // Gives the heroine's first work task, but null as long as she has none or is still on her
        // way. Waiting for it means that the refill has really begun, the moment at which the hook
        // is called, once for this refill.
        const auto refill = [&] {
            const std::vector<WorkTask*> work = tasks().tasksOf<WorkTask>(hero());
            return work.empty() || !work.front()->isWorking() ? nullptr : work.front();
        };
        ASSERT_TRUE(runUntil([&] { return refill() != nullptr; }));
        EXPECT_EQ(refill()->stayActive, !remarked);
        EXPECT_EQ(remarks, remarked ? 1 : 0);
    }
}

}  // namespace
}  // namespace cw
