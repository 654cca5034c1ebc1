/*
 * Plays the supply side of a shift: products go from buttons, pots and shelves to the tray, and
 * from there to orders or back to where they came from. A test first opens a room with the
 * products the level asks for and any changes to its objects, since the other helpers look into
 * the level that is then current. Taps become tasks in the heroine's queue, so tests run the clock
 * until that queue is empty or a state is reached, and then read tray, stocks and states. The last
 * tests follow the guinea pig, where the moment and the exact point of a tap decide the result.
 */
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Player.h"
#include "game/level/LevelEvent.h"
#include "game/level/Order.h"
#include "game/level/Products.h"
#include "game/level/Tray.h"
#include "game/objects/BalloonDialog.h"
#include "game/objects/Cooker.h"
#include "game/objects/IngredientButton.h"
#include "game/objects/Mouse.h"
#include "game/tasks/MessageTasks.h"
#include "game/tasks/WorkTask.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using Names = std::vector<std::string>;
using State = IngredientButton::State;
using Status = StatusObject::Status;

/// Plays in a real room, on a shift that asks for the given products and whose first patient never comes.
class SuppliesTest : public LevelTest {
protected:
    void open(const std::string& room, const std::string& todo, const std::string& overrides = {}) {
        game.levelScripts["supplies"] = layer(
            "levelDesc.patientChances = {room1_normal_male = 1} levelDesc.treatments = {} "
            "levelDesc.triggers = {{delay = 9e9, todo = {" +
            todo + "}}} levelDesc.overrides = {" + overrides + "}");
        game.scenes().showScene<LevelScene>({{"level", Table{{"name", "supplies"}, {"room", room}, {"day", 3}}}});
        // The shift belongs to the level just shown, so the scene has to come first.
        level().shiftStart();
        run(500);
    }

    Tray& tray() { return *level().getTray(hero()); }
    IngredientButton& button(std::string_view name) { return object<IngredientButton>(name); }
    /// Taps the objects, and waits until the heroine has worked at them all.
    void fetch(const Names& names) {
        // All taps are made before any work is done, so the order of the names is the order of the
        // queue. A failed assertion ends this helper but not the test that called it.
        for (const std::string& name : names) tap(object(name));
        ASSERT_TRUE(runQueueOf(hero()));
    }
    Names onTray() {
        Names names;
        for (const TrayProduct& product : tray().products()) names.push_back(product.name);
        return names;
    }
    // Gives the name of the object to click next, or an empty string if nothing can yield the
    // ingredient at the moment.
    std::string firstToClickFor(std::string_view ingredient) {
        const IngredientButton* first = level().getObjectThatCanMakeIngredient(ingredient);
        return first ? first->name : "";
    }
};

TEST(ProductNames, SplitAndMatchOnWholeIngredients) {
    EXPECT_EQ(ingredientsOf("#syringe#vial1"), (Names{"#syringe", "#vial1"}));
    // A match has to end where an ingredient ends. In "#pill1#pill2" the start is followed by a
    // new "#", while "#pill" in "#pill1" is followed by a digit.
    EXPECT_TRUE(isProductOrStartOf("#pill1", "#pill1#pill2"));
    EXPECT_FALSE(isProductOrStartOf("#pill", "#pill1"));
    EXPECT_FALSE(isProductOrStartOf("#pack", "#pack.ready"));
    // Unlike the test for a start, this one looks past a state such as ".ready".
    EXPECT_TRUE(isIngredientOf("#pack", "#pack.ready"));
    EXPECT_TRUE(isIngredientOf("#pill", "#pillbox#pill"));
    EXPECT_FALSE(isIngredientOf("#pill", "#pillbox"));
    EXPECT_EQ(IngredientButton::getIngredientNameFromResource("product#tea_decay"), "#tea");
}

TEST_F(SuppliesTest, CompoundsAreBuiltInOrderFromWhatTheLevelUses) {
    open("ward", R"("#syringe#vial1", "#pill1")");
    // Only the syringe can stay. The first vial comes before the syringe it belongs to, and
    // neither pill2 nor vial2 is part of a product in use.
    fetch({"vial1", "pill2", "syringe", "vial2"});
    EXPECT_EQ(onTray(), Names{});
    EXPECT_EQ(tray().getCurrentIngredients(), "#syringe");
    fetch({"vial1"});
    EXPECT_EQ(onTray(), Names{"#syringe#vial1"});

    fetch({"syringe", "pill1"});
    EXPECT_EQ(onTray(), (Names{"#syringe#vial1", "#pill1"})) << "the start of something else gives the syringe back";
    EXPECT_EQ(tray().getCurrentIngredients(), "");
    EXPECT_EQ(tray().loadCount(), 1);
}

TEST_F(SuppliesTest, AFullTrayOnlyRefusesWhatWouldCompleteAProduct) {
    open("ward", R"("#syringe#vial1", "#pill1")");
    // The tray holds four products. The fifth pill is refused and counted, the syringe fits as a
    // mere start and clears the count, and the vial, which would complete a product, is refused
    // and makes it 1 again.
    fetch({"pill1", "pill1", "pill1", "pill1", "pill1", "syringe", "vial1"});
    EXPECT_EQ(onTray(), Names(4, "#pill1"));
    EXPECT_EQ(tray().getCurrentIngredients(), "#syringe");
    EXPECT_EQ(level().timesClickedWithFullTray, 1)
        << "the syringe, which completes nothing, had room after the fifth pill";

    // Frees the second place. The finished product goes last in the list but takes the gap, so its
    // place is 1.
    tap(tray().placeCenter(1));
    fetch({"vial1"});
    EXPECT_EQ(level().timesClickedWithFullTray, 0);
    EXPECT_EQ(tray().products().back().name, "#syringe#vial1");
    EXPECT_EQ(tray().products().back().place, 1);
}

TEST_F(SuppliesTest, AHiddenTrayTakesNoTapsAndAProductPutBackReturnsItsWorth) {
    open("ward", R"("#pill1")", "pill1 = {usesStock = true, maxStock = 4, stock = 1, worth = 2}");
    // A stock of 1 allows one pill, so the second tap brings nothing.
    fetch({"pill1", "pill1"});
    EXPECT_EQ(onTray(), Names{"#pill1"});

    level().fireTrigger("hideTray");
    run(20);
    tap(tray().placeCenter(0));
    EXPECT_EQ(button("pill1").stock.count, 0);
    level().fireTrigger("showTray");
    run(20);
    tap(tray().placeCenter(0));
    EXPECT_EQ(onTray(), Names{});
    // Putting the pill back adds its worth of 2 to the empty stock, not the single unit that was
    // taken.
    EXPECT_EQ(button("pill1").stock.count, 2);
}

TEST_F(SuppliesTest, TheEventDecidesOnAProductPutBackUnlessItsSourceHalts) {
    // Records each product it is asked about and returns the answer that the test has set. An
    // empty answer means that the event leaves the decision to others.
    struct Listener : LevelEvent {
        void onInitialized() override {}
        void onShiftStart() override {}
        void onShiftFinishStart() override {}
        bool handleTrigger(std::string_view, Table&) override { return false; }
        std::optional<TrayRemoval> onRemoveProductFromTray(Tray&, const TrayProduct& product) override {
            asked.push_back(product.name);
            return answer;
        }
        Names asked;
        std::optional<TrayRemoval> answer;
    };
    // A source that handles the removal itself and also stops it from going on to the event.
    struct HaltingButton : IngredientButton {
        TrayRemoval onRemoveProductFromTray(Tray&, const TrayProduct&) override { return {true, true}; }
    };
    open("ward", R"("#pill1")");
    Listener& listener = level().add<Listener>();
    level().event = listener;
    const TrayProduct pill{.name = "#pill1", .source = button("pill1")};
    EXPECT_TRUE(level().onRemoveProductFromTray(tray(), pill)) << "a silent event leaves it to the source";
    listener.answer = TrayRemoval{.handled = false};
    EXPECT_FALSE(level().onRemoveProductFromTray(tray(), pill));
    // A product without a source still goes to the event, whose answer is still the refusal set
    // above.
    EXPECT_FALSE(level().onRemoveProductFromTray(tray(), {.name = "#none"}));

    HaltingButton& halting = level().gameLayer().add<HaltingButton>(table(R"({name = "halting"})"));
    EXPECT_TRUE(level().onRemoveProductFromTray(tray(), {.name = "#pill2", .source = halting}));
    // "#pill2" is absent because its source halted the removal before the event was asked.
    EXPECT_EQ(listener.asked, (Names{"#pill1", "#pill1", "#none"}));
}

TEST_F(SuppliesTest, ASingleFireButtonTakesOneTaskAndWakesWhenItsProductComesBack) {
    open("ward", R"("#cream")", "cream = {deactivateOnWorkFinish = true, prepareDuration = 1000}");
    tap(button("cream"));
    // The first task is still waiting, so this tap must not queue another.
    tap(button("cream"));
    EXPECT_EQ(button("cream").workTaskCount(), 1);
    runQueueOf(hero());
    EXPECT_EQ(button("cream").state(), State::Inactive);
    tap(tray().placeCenter(0));
    // Putting the cream back starts the 1000 of preparation: at 900 it is still running, and at
    // 1100 it is over.
    run(900);
    EXPECT_EQ(button("cream").state(), State::Prepare);
    run(200);
    EXPECT_EQ(button("cream").state(), State::Available);
}

TEST_F(SuppliesTest, AnOrderTakesWhatMatchesAndShowsTheRest) {
    open("ward", R"("#pill1", "#pill2")");
    Order& order = object("bed2").createOrder();
    order.setProducts({"#pill1", "#pill1", "#cream"});
    order.updateOrderOverhead();
    fetch({"pill1", "pill2"});
    // Of the two pills and the cream, the tray can supply one pill; "#pill2" was not ordered.
    EXPECT_EQ(order.countItemsToDeliver(tray()), 1);
    // Taking is all or nothing. One of the two pills is missing, so the other stays on the tray
    // for the delivery below.
    EXPECT_FALSE(tray().takeProducts({"#pill1", "#pill1"}, hero()));
    // False because the order is not complete, although the matching pill has been handed over.
    // One pill and the cream remain to be shown.
    EXPECT_FALSE(order.deliver(tray()));
    EXPECT_EQ(onTray(), Names{"#pill2"});
    EXPECT_EQ(order.shownIcons(), (Names{"product#pill1:ward", "product#cream:ward"}));
}

TEST_F(SuppliesTest, AThiefEmptiesAJarAndAnArrowLeadsToTheRefill) {
    // On a wide screen the register and its desk stand just below the drawer.
    resizeWindow(1280, 720);
    game.scenes().showScene<LevelScene>({{"level", "ward_c2"}, {"startShift", true}});
    // Asks for exactly one message, so a repeated or a second explanation fails as well.
    const auto saysWhy = [&] {
        const auto lines = level().taskSystem().tasksOf<MessageTask>(object("pill-refill"));
        return lines.size() == 1 && lines.front()->textId == "SHELF_EMPTY";
    };
    EXPECT_TRUE(runUntil(saysWhy, 25'000)) << "the arrow comes with the reason for it";
    run(400);
    const BalloonDialog* line = object("pill-refill").balloons.findMessageDialog("SHELF_EMPTY");
    ASSERT_TRUE(line);
    const Rect drawer = object("pill-refill").screenBounds();
    const Rect body = line->bodyOnScreen();
    // The words must leave free the jars and the drawer that they are about, as well as the
    // arrows.
    for (const char* needed : {"pill1", "pill2", "pill3", "pill-refill"})
        EXPECT_FALSE(body.overlaps(object(needed).screenBounds())) << needed;
    for (const Rect& arrow : game.hints.arrowAreas()) EXPECT_FALSE(body.overlaps(arrow));
    // Below the drawer stand the register and its desk, which somebody may come to pay at any moment: no more than a
    // sliver of them may hide.
    for (const char* needed : {"register", "desk"}) {
        const Rect box = object(needed).screenBounds();
        EXPECT_LT(body.sharedArea(box), 0.2 * box.width * box.height) << needed;
    }
    // The origin of the balloon is its tip, so this turns the tip into a screen position.
    const double tipX = line->toGlobal({}).x;
    EXPECT_TRUE(tipX > drawer.x && tipX < drawer.right()) << "its tip points at the drawer";
    run(25'000);
    EXPECT_EQ(button("pill1").stock.count, 0);
    EXPECT_TRUE(object("pill-refill").needsHintArrow());
    fetch({"pill-refill"});
    EXPECT_TRUE(button("pill1").stock.isFull());
    EXPECT_FALSE(object("pill-refill").needsHintArrow());
    EXPECT_TRUE(game.hints.knows("restock shelves")) << "so it is not said again";
}

TEST_F(SuppliesTest, AFeederRefillsItsButtonAndACycleEndsTheSearch) {
    // The two buttons feed each other, and the usual refill is taken out of the room, so the
    // search for a supplier can run in a circle.
    open("ward", R"("#pill1")", R"(
        ["pill-refill"] = false,
        pill1 = {usesStock = true, maxStock = 3, stock = 0, allowRestockOverload = false, notifyObjectId = "pill2"},
        pill2 = {usesStock = true, maxStock = 1, stock = 0, notifyObjectId = "pill1", worth = 3})");
    // With both stocks empty the search has to stop and find nothing. Once pill2 has stock, it is
    // the one to click for pill1.
    EXPECT_EQ(firstToClickFor("#pill1"), "");
    button("pill2").setStock(2);
    EXPECT_EQ(firstToClickFor("#pill1"), "pill2");

    fetch({"pill2"});
    EXPECT_EQ(button("pill1").stock.count, 3);
    // The stock is counted when the work is done, but what the player sees catches up later.
    EXPECT_EQ(button("pill1").stock.displayed, 0);
    fetch({"pill2"});
    EXPECT_EQ(button("pill1").stock.displayed, 3);
    // The first visit took pill2 from 2 to 1. The second finds pill1 full and must not use up the
    // last one.
    EXPECT_EQ(button("pill2").stock.count, 1) << "a full button refuses its feeder";
    EXPECT_EQ(onTray(), Names{});
}

TEST_F(SuppliesTest, TheStoveCooksOnFreePotsAndBurnsWhatIsLeft) {
    open("kitchen", R"("#soup.ready")");
    EXPECT_EQ(firstToClickFor("#soup.ready"), "soup");
    // Two pots take the first two soups. The third finds no free pot and must not be left on the
    // tray.
    fetch({"soup", "soup", "soup"});
    run(500);
    EXPECT_EQ(onTray(), Names{});
    EXPECT_EQ(tray().getCurrentIngredients(), "");
    EXPECT_EQ(button("stove-pot2").state(), State::Prepare);
    EXPECT_TRUE(object("stove-flames1").visible);
    // Both pots are cooking, so there is nothing useful to click yet.
    EXPECT_EQ(firstToClickFor("#soup.ready"), "");

    ASSERT_TRUE(runUntil([&] { return button("stove-pot1").state() == State::Available; }));
    // The hand has gone a third of a turn when the soup is done; taking the soup sets it back to
    // 0.
    EXPECT_NEAR(object("stove-timer1").rotation, 2 * pi / 3, 0.05);
    EXPECT_EQ(firstToClickFor("#soup.ready"), "stove-pot1");
    fetch({"stove-pot1"});
    EXPECT_EQ(onTray(), Names{"#soup.ready"});
    EXPECT_EQ(object("stove-timer1").rotation, 0);

    // The soup nobody took passes from ready to burned, and the empty pot counts as one product
    // lost.
    ASSERT_TRUE(runUntil([&] { return button("stove-pot2").state() == State::Inactive; }));
    EXPECT_EQ(game.player().nrProductsBurned, 1);
}

TEST_F(SuppliesTest, ADishThatTheHeroineIsComingForDoesNotBurnBeforeSheGetsThere) {
    open("kitchen", R"("#soup.ready")");
    fetch({"soup", "soup"});
    ASSERT_TRUE(runUntil([&] { return button("stove-pot2").state() == State::Available; }));
    // The pause keeps the visit to the pot waiting in the queue for longer than a dish normally
    // lasts. At 24000 the heroine has not yet set out, so the queued task alone keeps the soup.
    tasks().queuePause(hero(), 25'000);
    tap(object("stove-pot1"));
    run(24'000);
    EXPECT_EQ(button("stove-pot1").state(), State::Available) << "queued for, it waits";
    EXPECT_NE(button("stove-pot2").state(), State::Available) << "the other burns as before";
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_EQ(onTray(), Names{"#soup.ready"});
}

TEST_F(SuppliesTest, ATapOnADishStillCookingSaysItIsNotReadyAndSendsNobody) {
    open("kitchen", R"("#soup.ready")");
    fetch({"soup"});
    ASSERT_TRUE(runUntil([&] { return button("stove-pot1").state() == State::Prepare; }));
    // Searches the floating labels for the message by its text, as the player would read it.
    const auto saysSo = [&] {
        bool found = false;
        level().floaterLayer().forEachDescendant<Label>(
            [&](const Label& label) { found |= label.text() == game.texts().getText("COOKING_NOT_READY"); });
        return found;
    };
    tap(object("stove-pot1"));
    EXPECT_TRUE(saysSo());
    EXPECT_TRUE(tasks().tasksOf<WorkTask>(hero()).empty());

    // The cook stands below and to the left of the pot, where she has just put the soup on; the words must still
    // rise from the pot, and not jump aside from her face to the urn, where the player is not looking.
    run(400);
    const Rect pot = object("stove-pot1").screenBounds();
    level().floaterLayer().forEachDescendant<Label>([&](const Label& label) {
        if (label.text() != game.texts().getText("COOKING_NOT_READY")) return;
        const Rect words = label.screenBounds();
        EXPECT_LT(words.x, pot.center().x) << "the words start over the pot";
        EXPECT_GT(words.right(), pot.center().x);
        const Rect face = hero().faceBounds();
        // The face is measured in the level's coordinates and the words on screen, so two corners
        // are converted before the boxes can be compared.
        const Rect faceOnScreen = Rect::fromEdges(
            level().toGlobal(face.topLeft()).x, level().toGlobal(face.topLeft()).y,
            level().toGlobal({face.right(), face.bottom()}).x, level().toGlobal({face.right(), face.bottom()}).y);
        EXPECT_EQ(words.sharedArea(faceOnScreen), 0) << "nor do they cover the cook's face";
    });

    ASSERT_TRUE(runUntil([&] { return button("stove-pot1").state() == State::Available; }));
    fetch({"stove-pot1"});
    EXPECT_EQ(onTray(), Names{"#soup.ready"}) << "once cooked, a tap takes it";
}

TEST_F(SuppliesTest, AStagedDialLeavesAStageForDecayAndWaitsForAStory) {
    open("kitchen", R"("#pie.ready")", R"(["oven-pie"] = {stages = {1, 2, 3}, decayStage = 4})");
    fetch({"pie"});
    level().startStory();
    // Far longer than the pie needs, yet it stays in preparation because the story holds the
    // cooking back.
    run(30'000);
    EXPECT_EQ(button("oven-pie").state(), State::Prepare);
    level().endStory();
    ASSERT_TRUE(runUntil([&] { return button("oven-pie").state() == State::Decay; }));
    // Three stages with decay as the fourth divide the dial into quarters, so decay begins at
    // three quarters of a turn, 1.5 pi.
    EXPECT_NEAR(object("oven-timer").rotation, 1.5 * pi, 0.01);
    EXPECT_EQ(object<StatusObject>("oven-glow").curStatus(), Status::Decay);
}

TEST_F(SuppliesTest, TheUrnTurnsACupIntoTea) {
    open("kitchen", R"("#tea")");
    // No tea is ready, so the way to get one starts at the cup; after the tea is taken it starts
    // there again.
    EXPECT_EQ(firstToClickFor("#tea"), "cup");
    fetch({"cup"});
    ASSERT_TRUE(runUntil([&] { return button("tea").state() == State::Available; }));
    run(3000);
    EXPECT_GT(object("urn-wheel").frame, 0);
    fetch({"tea"});
    EXPECT_EQ(onTray(), Names{"#tea"});
    EXPECT_EQ(object("urn-wheel").frame, 0);
    EXPECT_EQ(firstToClickFor("#tea"), "cup");
}

TEST_F(SuppliesTest, ATeaThatHasBegunToGoColdIsStillTakenByATapOnIt) {
    open("kitchen", R"("#tea")");
    fetch({"cup"});
    ASSERT_TRUE(runUntil([&] { return button("tea").state() == State::Decay; }, 40'000));
    ASSERT_TRUE(button("tea").isShown());
    fetch({"tea"});
    EXPECT_EQ(onTray(), Names{"#tea"}) << "the cup that still shows is there to be had";
    EXPECT_EQ(game.player().nrProductsBurned, 0);

    // Clears the tray so that a second cup can be followed to its end without being taken.
    tray().removeProductsToTarget(tray().products(), object("urn"));
    fetch({"cup"});
    ASSERT_TRUE(runUntil([&] { return button("tea").state() == State::Decay; }, 40'000));
    // Decay has to be seen first, because the cup also counts as inactive before any tea is made.
    ASSERT_TRUE(runUntil([&] { return button("tea").state() == State::Inactive; }, 5000));
    tap(object("tea"));
    EXPECT_TRUE(tasks().tasksOf<WorkTask>(hero()).empty()) << "once it is gone, nobody goes for it";
    EXPECT_EQ(game.player().nrProductsBurned, 1);
}

TEST_F(SuppliesTest, TheShelfFillsTheSmallestStockFirstAndIgnoresAnOverfilledItem) {
    open("kitchen", R"("#jelly", "#milk")",
         R"(fridge = {workDuration = 500, item3 = "apple"}, apple = {stock = 20},
            jelly = {maxStock = 3, stock = 0}, milk = {maxStock = 3, stock = 2})");
    EXPECT_EQ(firstToClickFor("#jelly"), "fridge");
    tap(object("fridge"));
    ASSERT_TRUE(runUntil([&] { return button("jelly").stock.count == 1; }));
    // A level takes 500. With the jelly at 1, this brings two more and fills it, while the milk
    // has to wait although it needs just one.
    run(1100);
    EXPECT_EQ(button("jelly").stock.count, 3);
    EXPECT_EQ(button("milk").stock.count, 2);
    // 1520 after the first level, the fourth one has gone to the milk. The apple, far over its
    // limit, has taken none.
    run(420);
    EXPECT_EQ(button("milk").stock.count, 3);

    button("jelly").setStock(0);
    // The milk is queued behind the shelf, so restocking gives way after the level in progress.
    fetch({"fridge", "milk"});
    EXPECT_EQ(button("jelly").stock.count, 1) << "other work breaks the restocking off after one level";
}

TEST_F(SuppliesTest, AnInstantButtonFillsAtOnceAndStatusObjectsStartRight) {
    open("kitchen", R"("#apple")", R"(
        apple = {stock = 0, statusObject1 = "sacks"}, ["apple-crate"] = {trigger = "hideTray", fireToLevel = true},
        sacks = {class = "StatusObject", startState = "stocked", stockEmptyVisible = false,
                 stockedBaseFromIngredient = true, basePrefix = "product"})");
    auto& sign = object<StatusObject>("sacks");
    // The stock is 0 from the start, so the sign must take its state on opening and not wait for a
    // change.
    EXPECT_EQ(sign.curStatus(), Status::StockEmpty);
    EXPECT_FALSE(sign.visible);

    tap(object("apple-crate"));
    tap(object("apple-crate"));
    // The second tap adds nothing to what the first has filled, and neither gives the heroine a
    // task.
    EXPECT_EQ(button("apple").stock.count, button("apple-crate").worth);
    EXPECT_FALSE(tasks().hasTasks(hero()));
    run(500);
    EXPECT_EQ(sign.curStatus(), Status::Stocked);
    EXPECT_EQ(sign.base(), "sacks");
    // Shows that the crate's trigger reached the level.
    EXPECT_FALSE(tray().isOnShow());
    EXPECT_TRUE(runUntil([&] { return button("apple-crate").canBeUsedInChain(); }));
}

TEST_F(SuppliesTest, AnInstantButtonShowsItsFloaterOnlyWhereItsDescriptionPutsIt) {
    // Data gives the place as an offset from the button; the floater stands at that point of the room.
    for (const std::string place : {"", "floaterPosition = {x = 30, y = -120}"}) {
        open("kitchen", R"("#apple")",
             R"(apple = {stock = 0}, ["apple-crate"] = {floaterId = "EVENT_SCORE_ONE_DONE", )" + place + "}");
        tap(object("apple-crate"));
        EXPECT_EQ(button("apple").stock.count, button("apple-crate").worth);
        const GameNode* floater = level().floaterLayer().getChild("apple-crate");
        if (place.empty()) {
            // Without a place in the description there must be no floater at all, even though a
            // text is given.
            EXPECT_EQ(floater, nullptr);
        } else {
            ASSERT_NE(floater, nullptr);
            EXPECT_EQ(floater->position, (level().toRoom(object("apple-crate")) + Vec2{30, -120}));
        }
    }
}

/// A point of the node's box at which its own picture is what is seen.
std::optional<Vec2> pointWhere(const GameNode& node) {
    const Rect box = node.screenBounds();
    // Tries a grid of 10 by 10 points, from 0.05 to 0.95 of the box each way, and takes the first
    // that is not covered. The result is empty if something hides all of them.
    for (double down = 0.05; down < 1; down += 0.1) {
        for (double across = 0.05; across < 1; across += 0.1) {
            const Vec2 point{box.x + across * box.width, box.y + down * box.height};
            if (node.scene()->pictureAt(point) == &node) return point;
        }
    }
    return std::nullopt;
}

TEST_F(SuppliesTest, TheGuineaPigHidesByItselfAndPaysOnceWhenFoundWhereItIsSeen) {
    open("ward", "");
    int score = 0, hidings = 0;
    level().hooks.ZQ_mouseScore = [&](BaseLevel&, int points) { score += points; };
    level().hooks.onMouseHidden = [&] { ++hidings; };
    auto& mouse = object<Mouse>("mouse");
    ASSERT_TRUE(runUntil([&] { return mouse.visible; }));
    // It is not out until it has come up.
    EXPECT_FALSE(mouse.isShowing());
    ASSERT_TRUE(runUntil([&] { return mouse.isShowing(); }, 1000));
    run(5000);
    EXPECT_TRUE(mouse.visible);
    // Taken while it is still out, since the taps below go to where it was and not to where it is.
    const Vec2 where = mouse.screenBounds().center();
    ASSERT_TRUE(runUntil([&] { return !mouse.visible; }, 2000));
    const auto saysTooLate = [&] {
        int count = 0;
        level().floaterLayer().forEachDescendant<Label>(
            [&](const Label& label) { count += label.text() == game.texts().getText("MOUSE_GOT_AWAY"); });
        return count;
    };
    tap(where);
    EXPECT_EQ(saysTooLate(), 1) << "a tap just too late is told so";
    tap(where);
    EXPECT_EQ(saysTooLate(), 1) << "once";
    EXPECT_EQ(score, 0);

    ASSERT_TRUE(runUntil([&] { return mouse.isShowing(); }));
    // Where it is covered, a tap does not find it.
    const std::optional<Vec2> seen = pointWhere(mouse);
    ASSERT_TRUE(seen);
    // A plain square centred on the visible point, put above the level to take its place in the
    // picture there.
    Sprite& cover = levelScene().add<Sprite>();
    cover.drawMode = Sprite::DrawMode::Color;
    cover.anchor = anchors::center;
    cover.setSize({60, 60});
    cover.position = levelScene().toLocal(*seen);
    tap(*seen);
    EXPECT_EQ(score, 0);
    cover.remove();
    // Lets the removal of the cover take effect before the next tap.
    run(20);
    tap(*seen);
    // The second tap hits an animal already caught, so the score must stay at 10.
    tap(*seen);
    ASSERT_TRUE(runUntil([&] { return !mouse.visible; }, 3000));
    tap(mouse.screenBounds().center());
    EXPECT_EQ(saysTooLate(), 0) << "a caught one did not get away";
    EXPECT_EQ(score, 10);
    EXPECT_EQ(hidings, 1);
    EXPECT_EQ(game.player().guineaPigsFound, Names{"supplies"});
}

TEST_F(SuppliesTest, AGuineaPigThatDucksIsStillCaughtWhereItWasSeen) {
    open("ward", "");
    int score = 0;
    level().hooks.ZQ_mouseScore = [&](BaseLevel&, int points) { score += points; };
    auto& mouse = object<Mouse>("mouse");
    ASSERT_TRUE(runUntil([&] { return mouse.isShowing(); }));
    const Rect box = mouse.screenBounds();
    // A point 15 percent below the top of the box, measured while it is fully out, because that
    // part sinks from view first.
    const Vec2 head{box.center().x, box.y + box.height * 0.15};
    ASSERT_TRUE(runUntil([&] { return !mouse.isShowing(); }, 6000));
    run(300);
    ASSERT_TRUE(mouse.visible);
    // Not clickable, as once caught, it is only where its picture shows, and that has sunk below where its head was.
    mouse.clickable = false;
    ASSERT_NE(levelScene().pictureAt(head), &mouse);
    mouse.clickable = true;
    tap(head);
    EXPECT_EQ(score, 10);
}

TEST_F(SuppliesTest, AGuineaPigThatHasJustSunkIsStillCaughtWhereItStoodButNotOnceItHasGotAway) {
    open("ward", "");
    int score = 0;
    level().hooks.ZQ_mouseScore = [&](BaseLevel&, int points) { score += points; };
    auto& mouse = object<Mouse>("mouse");
    // Waits until the animal is out, notes a point where it can be seen, and returns once it has
    // begun to duck. It uses EXPECT because ASSERT cannot be used in a function that returns a
    // value, and falls back to the origin if no point was found.
    const auto standsOut = [&] {
        EXPECT_TRUE(runUntil([&] { return mouse.isShowing(); }));
        const std::optional<Vec2> seen = pointWhere(mouse);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(runUntil([&] { return !mouse.isShowing(); }, 6000));
        return seen.value_or(Vec2{});
    };
    // A press that a person makes a reaction and a move of the hand after it began to duck, when nothing of it shows.
    Vec2 where = standsOut();
    run(1300);
    tap(where);
    EXPECT_EQ(score, 10);

    // Once it has got away, the furniture where it stood is only furniture.
    where = standsOut();
    ASSERT_TRUE(runUntil([&] { return !mouse.visible; }, 2000));
    // Two taps, at 100 and at 1100 after it has gone, make sure that no late catch adds to the 10
    // already scored.
    run(100);
    tap(where);
    run(1000);
    tap(where);
    EXPECT_EQ(score, 10);
}

}  // namespace
}  // namespace cw
