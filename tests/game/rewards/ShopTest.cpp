/*
 * Covers the shop from both sides: Shop decides when a visit is due and which wares are offered,
 * while ShopScene shows them on the way into a day. Tests of the visit record a level, start the
 * next day and wait for the scene. The last two set the player's upgrades directly and open shifts
 * without the shop, to see how calcValue changes for levels, objects and characters.
 */
#include "game/rewards/Shop.h"

#include "core/Languages.h"
#include "engine/text/Label.h"
#include "engine/text/Texts.h"
#include "game/Player.h"
#include "game/Progress.h"
#include "game/screens/DayFlow.h"
#include "game/screens/DayScene.h"
#include "game/screens/ShopScene.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class ShopTest : public LevelTest {
protected:
    LevelId levelNamed(std::string_view name) { return LevelId::find(game.globals, name).value(); }
    // Goes straight into the shift by level name, past the day's start and the shop, so only the
    // upgrades already set on the player count.
    void openShift(const char* name) { game.scenes().showScene<LevelScene>({{"level", name}}); }
    template <class T>
    bool reaches() {
        // The type of the scene tells which one is up, and the change must also be over so that
        // taps reach it. The result is false after 10 seconds without the wanted scene.
        return runUntil([&] { return dynamic_cast<T*>(&scene()) && !game.scenes().isChangingScene(); }, 10'000);
    }
};

TEST_F(ShopTest, OnTheWayIntoADayItSellsWhatThePurseAllowsAndSaves) {
    // The score becomes the purse: 150 coins, of which 50 are left below, so the bed upgrade costs
    // 100.
    Progress(game).record(levelNamed("ward_1"), {.score = 150, .stars = 3});
    DayFlow::startDay(game, levelNamed("ward_2"));
    ASSERT_TRUE(reaches<ShopScene>());
    run(1000);
    // The fans are tried first, with all 150 coins still there, so they are refused for their own
    // price and not because the bed has been paid for.
    for (const char* id : {"upgrade_ward_fans", "upgrade_ward_healthDropTime_Bed2"})
        tap(scene().child(id).child("buy"));

    // Too dear: the card itself answers a tap on its picture, and says why.
    GameNode& dear = scene().child("upgrade_ward_fans");
    tap(dear.child("picture"));
    EXPECT_NE(dear.getChild("shortfall"), nullptr);
    run(2000);
    EXPECT_EQ(dear.getChild("shortfall"), nullptr);

    // A second Player built from the game shows what was stored, not merely what the running one
    // holds.
    const Player saved(game);
    EXPECT_EQ(saved.upgrades, std::vector<std::string>{"upgrade_ward_healthDropTime_Bed2"});
    EXPECT_EQ(saved.money, 50);
    tap(scene().child("play"));
    ASSERT_TRUE(reaches<DayScene>());
}

TEST_F(ShopTest, NotEnoughCoinsStaysOnThePictureInEveryLanguage) {
    // Twenty coins are too few for the hero's walking upgrade, so each tap below is answered with
    // the shortfall line.
    Progress(game).record(levelNamed("ward_1"), {.score = 20, .stars = 1});
    DayFlow::startDay(game, levelNamed("ward_2"));
    ASSERT_TRUE(reaches<ShopScene>());
    run(1000);
    GameNode& dear = scene().child("upgrade_walkSpeed_hero");
    // The same card is tapped once per language, as the length of the line differs. It must stay
    // within a width of 380 and two lines in each of them.
    for (const std::string_view language : languageCodes) {
        game.texts().setLanguage(language);
        tap(dear.child("picture"));
        const auto& line = dear.child<Label>("shortfall");
        EXPECT_FALSE(line.overflows()) << language;
        // The panel behind a ware's picture is a little wider than the room a picture is given.
        EXPECT_LE(line.textLayout().extent.x, 380) << language;
        EXPECT_LE(line.textLayout().lines.size(), 2u) << language;
    }
}

TEST_F(ShopTest, ItIsNotDueForANewPlayerOrOnceThePageIsSoldOut) {
    Shop shop(game);
    EXPECT_FALSE(shop.isDueBefore(levelNamed("ward_1")));
    Progress(game).record(levelNamed("ward_1"), {.score = 20, .stars = 1});
    // A visit is due even though 20 coins buy nothing. Only the setting switched on next makes an
    // empty-handed visit be skipped.
    EXPECT_TRUE(shop.isDueBefore(levelNamed("ward_2")));
    game.globals.set("skipShopWhenNotEnoughMoney", true);
    EXPECT_FALSE(shop.isDueBefore(levelNamed("ward_2")));

    // Enough for the whole page with money to spare, so from here on a refusal comes from wares
    // already owned and not from the price.
    game.player().money = 100'000;
    for (const Ware& ware : shop.page(1)) EXPECT_TRUE(shop.buy(ware));
    EXPECT_FALSE(shop.buy(shop.page(1).front()));
    EXPECT_FALSE(shop.isDueBefore(levelNamed("ward_2")));
    // Same purse and same setting, but another room's day still has something to sell. Being sold
    // out is judged by the wares for the level ahead, not once for the whole shop.
    EXPECT_TRUE(shop.isDueBefore(levelNamed("pharmacy_1")));
}

TEST_F(ShopTest, OnTheWayIntoTheKitchenItOffersOnlyWhatWorksThere) {
    Progress(game).record(levelNamed("ward_2"), {.score = 20, .stars = 1});
    game.player().money = 700;
    DayFlow::startDay(game, levelNamed("kitchen_1"));
    ASSERT_TRUE(reaches<ShopScene>());
    std::vector<std::string> offered;
    // The card's names are the upgrade ids, so the full list can be compared. A ward upgrade
    // slipping in would show as an extra name.
    for (const GameNode* card : scene().child("wares").children()) offered.push_back(card->name);
    EXPECT_EQ(offered, std::vector<std::string>{"upgrade_walkSpeed_hero"}) << "the ward's beds are of no use there";

    Shop shop(game);
    EXPECT_TRUE(shop.buy(shop.waresFor(levelNamed("kitchen_1")).front()));
    EXPECT_FALSE(shop.isDueBefore(levelNamed("kitchen_1"))) << "all that works there is owned";
    // Buying the only kitchen ware ends the visits there but leaves the ward's, since the ward
    // still has wares of its own.
    EXPECT_TRUE(shop.isDueBefore(levelNamed("ward_3")));
}

TEST_F(ShopTest, RowsAddMultiplyOrDivideAndKeepToTheirObjectsAndRoom) {
    // The mix holds upgrades for any room, for a single bed, for the ward and for a machine in the
    // pharmacy, so each check below also shows that the others do not leak into it.
    game.player().upgrades = {"upgrade_tip1",           "upgrade_tip2",      "upgrade_walkSpeed_hero",
                              "upgrade_printerUpgrade", "upgrade_ward_fans", "upgrade_ward_healthDropTime_Bed2"};
    openShift("ward_9");
    EXPECT_EQ(level().calcValueI("tipNormal"), 4);
    EXPECT_DOUBLE_EQ(hero().calcValue("walkSpeed"), 1.2 * hero().walkSpeed);
    EXPECT_DOUBLE_EQ(object("bed2").calcValue("healthDropMultiplier", 1), 0.8);
    // The second argument is the value to start from. Bed 3 has no upgrade and gives it back as 1,
    // while bed 2 gets 1 * 0.8.
    EXPECT_DOUBLE_EQ(object("bed3").calcValue("healthDropMultiplier", 1), 1);
    // Kept from the ward to be compared once the pharmacy is open, since level() then stands for
    // the new shift.
    const double fanned = level().calcValue("queueHealthDurationMultiplier");

    openShift("pharmacy_9");
    EXPECT_DOUBLE_EQ(object("printer").calcValue("prepareDuration"), 250);
    // Both rooms start from the same queue value, so the fans show as a factor of three between
    // them.
    EXPECT_DOUBLE_EQ(fanned, 3.0 * level().calcValue("queueHealthDurationMultiplier")) << "the fans work in the ward";
}

TEST_F(ShopTest, AnUpgradeMayChangeSeveralValuesObjectsOrTheCleaner) {
    // Opens the shift anew for each reading, once before and once after the upgrades are given.
    // The order is counter, queue, then beds 1 to 4.
    const auto emergencyValues = [&] {
        openShift("emergency_9");
        std::vector<double> values{level().calcValue("counterHealthDurationMultiplier"),
                                   level().calcValue("queueHealthDurationMultiplier")};
        for (const char* bed : {"bed1", "bed2", "bed3", "bed4"})
            values.push_back(object(bed).calcValue("healthDropMultiplier", 1));
        return values;
    };
    const std::vector<double> before = emergencyValues();
    game.player().upgrades = {"upgrade_counterHealthDropTime", "upgrade_emergency_monitors",
                              "upgrade_walkSpeed_cleaner"};
    const std::vector<double> after = emergencyValues();
    // Must stand in the same order as the values above: the two durations grow by half and the
    // four beds lose health at half the rate. A bed that read 1 before has to read 0.5 after.
    const double factors[] = {1.5, 1.5, 0.5, 0.5, 0.5, 0.5};
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_DOUBLE_EQ(after[i], before[i] * factors[i]) << i;

    // The upgrades stay on the player across shifts, so the cleaner's one takes effect here
    // without being set again.
    openShift("physio_9");
    const Character& cleaner = *level().cleaner;
    EXPECT_DOUBLE_EQ(cleaner.calcValue("walkSpeed"), 1.2 * cleaner.walkSpeed);
    EXPECT_DOUBLE_EQ(hero().calcValue("walkSpeed"), hero().walkSpeed) << "the row is the cleaner's alone";
}

}  // namespace
}  // namespace cw
