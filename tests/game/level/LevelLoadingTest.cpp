/*
 * Checks how a level is put together from its description: which objects, events and hooks it
 * gets, how names and values are resolved, and what is left behind when the next level opens. Most
 * tests open the fixture's level with a few changes to its table and then look at the result.
 * Others read the descriptions of the shipped levels without opening them, and gather over the
 * whole campaign which classes, games and station kinds are put to use.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

#include "core/ClassRegistry.h"
#include "core/Convert.h"
#include "game/Player.h"
#include "game/characters/Patient.h"
#include "game/characters/Treatment.h"
#include "game/level/LevelEvent.h"
#include "game/level/RoomLayout.h"
#include "game/minigames/MinigameCatalog.h"
#include "support/Data.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using LevelLoadingTest = LevelTest;
using Names = std::set<std::string>;

class Listener : public SpriteExt {
public:
    // The log is borrowed, not copied, so it must be alive whenever a shift starts. Sharing it
    // with the hooks is what shows the order between them and the broadcast.
    explicit Listener(std::vector<std::string>& log) : heard(log) {}
    void onShiftStarted() override { heard.push_back("broadcast"); }

private:
    std::vector<std::string>& heard;
};

// Counts its calls, so that a hook can tell whether the objects were told before it and how often.
// The level makes it from the class name in its table.
class EarlyListener : public SpriteExt {
public:
    void onPreInitializeLevel() override { ++heard; }
    int heard = 0;
};

// Changes the name in the details of whatever trigger it is shown, but claims only "startShift". A
// claimed trigger goes no further, while an unclaimed one carries on with the changed details.
class GreedyEvent : public LevelEvent {
public:
    void onInitialized() override {}
    void onShiftStart() override {}
    void onShiftFinishStart() override {}
    bool handleTrigger(std::string_view trigger, Table& meta) override {
        meta.set("name", "renamed");
        return trigger == "startShift";
    }
};

TEST_F(LevelLoadingTest, NamesEveryLevelOfTheCampaign) {
    // The result of find is read unchecked, so the episode and slot asked for must exist.
    const auto nameAt = [&](int episode, int slot) { return LevelId::find(game.globals, episode, slot)->name; };
    EXPECT_EQ(LevelId::all(game.globals).size(), 90u);
    EXPECT_EQ(nameAt(1, 3), "kitchen_1");
    EXPECT_EQ(nameAt(1, 4), "ward_3");
    EXPECT_EQ(nameAt(1, 6), "ward_c2");
    EXPECT_EQ(nameAt(2, 14), "pharmacy_c5");
    // The slot is the place within the episode, not the number in the name: the levels with a c in
    // their number take up slots too, so ward_3 comes fourth in its episode and surgery_10
    // fifteenth.
    EXPECT_EQ(LevelId::find(game.globals, "surgery_10")->slot, 15);
    EXPECT_FALSE(LevelId::find(game.globals, "ward_c1"));
}

TEST_F(LevelLoadingTest, EveryClassIsRegisteredBelowItsNearestRegisteredBase) {
    EXPECT_THAT(game.classes().misplacedClasses(), IsEmpty());
}

/// What the shipped levels put before the player, gathered over all of them.
struct Sightings {
    void addObjects(const Table& level, const LevelId& id) {
        // An upgrade's objects are met by those who have bought it, and what it replaces by those who have not.
        for (const bool owned : {false, true}) {
            // The predicate gives the same answer for whichever upgrade is asked about, so two
            // passes see the room with all upgrades and with none. Objects met in both passes are
            // no trouble, as the names go into sets.
            for (const Table& object : selectRoomObjects(level, id, [owned](const std::string&) { return owned; })) {
                addObject(object);
                stationKinds.insert(fieldOf<std::string>(object, "kind"));
            }
        }
    }
    void addObject(const Table& object) {
        // An object that names no class counts as a plain Object. Children are followed to any
        // depth, but only their classes are noted; the kinds are taken from the objects at the
        // top.
        classes.insert(fieldOf<std::string>(object, "class", "Object"));
        const Table children = fieldOf(object, "children", Table());
        for (const Value& child : children.list()) addObject(child.table());
    }
    /// The games and the kinds of station that its patients ask for.
    void addTreatments(const Table& level) {
        const Table& treatments = level["treatments"].table();
        const Table spawns = fieldOf(level, "triggers", Table());
        for (const Value& entry : spawns.list()) {
            for (const auto& todo : fieldOf(entry.table(), "todo", std::vector<std::string>())) {
                const TablePtr listed = treatments[todo].tablePtr();
                const Treatment treatment = Treatment::fromTable(listed ? *listed : level["productTreatment"].table());
                games.insert(treatment.minigame);
                askedKinds.insert(treatment.stations.begin(), treatment.stations.end());
            }
        }
    }

    Names classes, games, stationKinds, askedKinds, events;
};

// Gives the names in `wanted` that are not in `met`, so the order of the arguments matters: met
// {A, B} and wanted {B, C} give {C}, and the extra A is ignored. set_difference needs both sides
// sorted alike, which std::set provides.
Names missingFrom(const Names& met, const Names& wanted) {
    Names missing;
    std::ranges::set_difference(wanted, met, std::inserter(missing, missing.end()));
    return missing;
}

TEST_F(LevelLoadingTest, EveryGameObjectStationAndEventIsMetInSomeLevel) {
    Sightings levels;
    Names offeredKinds;
    for (const LevelId& id : LevelId::all(game.globals)) {
        SCOPED_TRACE(id.name);
        // Holds on to the table after the temporary description is gone; `level` below is only a
        // reference into it.
        const TablePtr fields = LevelDescription::ofShift(game, id).fields;
        const Table& level = *fields;
        Sightings ofLevel;
        ofLevel.addObjects(level, id);
        ofLevel.addTreatments(level);
        // A kind counts as met only if one and the same level has the station and a patient who
        // asks for it. If one level has a station that nobody asks for, and another asks for that
        // kind without having it, neither counts.
        std::ranges::set_intersection(ofLevel.stationKinds, ofLevel.askedKinds,
                                      std::inserter(levels.stationKinds, levels.stationKinds.end()));
        // The wanted kinds are gathered from the levels themselves, from either side. A kind that
        // is only placed or only asked for thus ends up here but not among those met, and is
        // reported.
        offeredKinds.insert(ofLevel.stationKinds.begin(), ofLevel.stationKinds.end());
        offeredKinds.insert(ofLevel.askedKinds.begin(), ofLevel.askedKinds.end());
        levels.classes.insert(ofLevel.classes.begin(), ofLevel.classes.end());
        levels.games.insert(ofLevel.games.begin(), ofLevel.games.end());
        if (level.has("eventDesc")) levels.events.insert(fieldOf<std::string>(level["eventDesc"].table(), "class"));
    }
    offeredKinds.erase("");

    // Outside a shift: the heroine's own errands. The progress bars and the shaking are made by code.
    const Names roaming{"FetchObject", "Toilet", "ToiletDoor"};
    // Every class that a layout may name for a room object.
    const Names roomObjects{"CashRegister",
                            "ChangerTimer",
                            "ChangerWheel",
                            "CleanerEntertainerRestocker",
                            "ClickFixableObject",
                            "Computer",
                            "Cooker",
                            "CookerTimer",
                            "Counter",
                            "DeliverButton",
                            "DeliverObject",
                            "DetourStation",
                            "EventObject",
                            "FixableObject",
                            "Gurney",
                            "HiddenObject",
                            "IVChair",
                            "IngredientButton",
                            "InstantIngredientButton",
                            "MRIStation",
                            "Mouse",
                            "Object",
                            "Shelf",
                            "Shower",
                            "Station",
                            "StationaryCharacter",
                            "StatusObject",
                            "TapButton",
                            "WorkStation"};
    const Names eventKinds{"AnimationsEvent",   "DeliverEvent",  "FixEvent",
                           "HiddenObjectEvent", "KeepItUpEvent", "PackageDeliveryEvent"};
    // A misspelt name in the lists above would otherwise look like a class that no level uses;
    // here it fails as a class that does not exist.
    for (const Names* listed : {&roaming, &roomObjects, &eventKinds}) {
        for (const std::string& name : *listed) EXPECT_TRUE(game.classes().getClass(name)) << name;
    }
    Names games;
    for (const std::string& name : minigames::minigameClassNames(game)) {
        // These two are not expected as games of their own in a patient's treatment.
        if (name != "Boss" && name != "RandomGame") games.insert(name);
    }
    // Guards the comparison below, which would find nothing missing if the catalog came back
    // empty. The number has to change along with the catalog.
    ASSERT_EQ(games.size(), 18u);

    EXPECT_THAT(missingFrom(levels.classes, roomObjects), IsEmpty());
    EXPECT_THAT(missingFrom(levels.games, games), IsEmpty());
    EXPECT_THAT(missingFrom(levels.stationKinds, offeredKinds), IsEmpty());
    EXPECT_THAT(missingFrom(levels.events, eventKinds), IsEmpty());

    // Kept apart from the levels' sightings, so that the classes of the errands have to be met in
    // these two rooms and do not pass because a shift has them.
    Sightings errands;
    for (const char* room : {"ambulance", "toilet_female"}) {
        const TablePtr fields = LevelDescription::ofRoom(game, room).fields;
        errands.addObjects(*fields, {.room = room});
    }
    EXPECT_THAT(missingFrom(errands.classes, roaming), IsEmpty());
}

TEST_F(LevelLoadingTest, TheTwistsThatPlayAlikeEitherWayAreSet) {
    // A wrong tray or walking speed plays without a fault, and only looks odd.
    const std::tuple<const char*, const char*, int> twists[] = {
        {"radiology_8", "traySize", 3},
        {"pharmacy_c5", "traySize", 1},
        {"pharmacy_c3", "maxMinigameHearts", 4},
        {"surgery_c3", "heroWalkSpeed", 1750},
    };
    for (const auto& [name, key, value] : twists) {
        // The level's name must exist, as the result of find is dereferenced at once.
        const TablePtr fields = LevelDescription::ofShift(game, *LevelId::find(game.globals, name)).fields;
        EXPECT_EQ((*fields)["values"][key], value) << name << " " << key;
    }
}

TEST_F(LevelLoadingTest, ChainedHooksRunOnceEachAlongsideTheBroadcast) {
    // Registered before the level opens, because the table below refers to the class by its name.
    game.classes().deriveTesselClass<EarlyListener, SpriteExt>("EarlyListener");
    std::vector<std::string> heard;
    openLevel([&](LevelDescription& desc) {
        layer(R"(levelDesc.objects[5] = {class = "EarlyListener", name = "early"})")(desc);
        // Reads the listener's count at the moment the hook runs: "early 1" in the log means that
        // the object had its own call already, and just one.
        desc.hooks.preInitializeLevel = [&](BaseLevel& level) {
            heard.push_back("early " + std::to_string(level.child<EarlyListener>("early").heard));
        };
        for (const char* layerName : {"first", "second", "third"}) {
            // The name is captured by value, since the loop variable is gone by the time the shift
            // starts; the log is captured by reference. Chaining keeps the hooks already there and
            // runs the new one after them, hence first, second, third.
            LevelHooks::chain(desc.hooks.onShiftStarted, [&, layerName](BaseLevel&) { heard.push_back(layerName); });
        }
    });
    level().gameLayer().add<Listener>({}, heard);
    level().shiftStart();
    // The second start must add nothing to the log: four entries after "early 1", not eight.
    level().shiftStart();
    EXPECT_THAT(heard, ElementsAre("early 1", "broadcast", "first", "second", "third"));
}

TEST_F(LevelLoadingTest, TheObjectsOfAClassFollowTheGameLayerThroughEveryChange) {
    openLevel();
    GameNode& layer = level().gameLayer();
    // The list worked out afresh from the layer's children, in their order. Comparing with it
    // checks the order of objectsOf as well as its members, where isFound below checks for
    // membership alone.
    const auto scanned = [&] {
        std::vector<Object*> objects;
        for (GameNode* node : layer.children()) {
            if (auto* object = dynamic_cast<Object*>(node)) objects.push_back(object);
        }
        return objects;
    };
    const auto isFound = [&](const Object& object) { return std::ranges::count(level().objectsOf<Object>(), &object); };
    // Without an object in the room, the comparison that follows would hold between two empty
    // lists.
    ASSERT_FALSE(level().objectsOf<Object>().empty());
    EXPECT_EQ(level().objectsOf<Object>(), scanned());

    Object& extra = layer.add<Object>();
    EXPECT_EQ(level().objectsOf<Object>().back(), &extra);
    // The back of the layer is the start of its children, so the object goes from last to first in
    // the list.
    extra.sendToBack();
    EXPECT_EQ(level().objectsOf<Object>().front(), &extra);
    EXPECT_EQ(level().objectsOf<Object>(), scanned());
    extra.add<Object>();
    EXPECT_EQ(level().objectsOf<Object>(), scanned()) << "only those that stand on the layer itself count";
    extra.moveUnder(level().topLayer());
    EXPECT_FALSE(isFound(extra));
    extra.moveUnder(layer);
    EXPECT_TRUE(isFound(extra));
    EXPECT_THAT(level().objectsOf<Patient>(), IsEmpty());
    Patient& patient = layer.add<Patient>();
    EXPECT_THAT(level().patients(), ElementsAre(&patient));
    // isFound compares addresses only, so it does not read the object after its removal.
    extra.remove();
    EXPECT_FALSE(isFound(extra));
    EXPECT_EQ(level().objectsOf<Object>(), scanned());
}

// Opens a level with an event, a trigger, a changed value, a hook and a character type of its own,
// and then a plain one. Of all these, only the character type may still be there, as it lives in
// the game's globals and not in the level's description.
TEST_F(LevelLoadingTest, NothingCarriesOverButTheCharacterTypes) {
    game.classes().deriveTesselClass<GreedyEvent, GameNode>("GreedyEvent");
    int hookRuns = 0;
    openLevel([&](LevelDescription& desc) {
        layer(R"(levelDesc.triggers = {{delay = 0}}
                 levelDesc.eventDesc = {class = "GreedyEvent"}
                 levelDesc.values.startHealth = 7
                 characterTypes.twin = {base = "room1_kid_male", healthClass = 5})")(desc);
        desc.hooks.onInitialized = [&](BaseLevel&) { ++hookRuns; };
    });
    // The event claims this trigger, so it counts as handled and yet the shift does not begin.
    EXPECT_TRUE(level().fireTrigger("startShift"));
    EXPECT_FALSE(level().isPlaying);
    level().fireTrigger("spawn");
    // The event did not claim "spawn" but had already changed its details, so the patient arrives
    // under the new name.
    EXPECT_TRUE(level().getCharacter("renamed"));

    openLevel();
    // Still one run, from the first opening: the hook went with the description it was set on.
    EXPECT_EQ(hookRuns, 1);
    EXPECT_FALSE(level().event);
    EXPECT_TRUE(level().spawner.hasSpawnedAll());
    EXPECT_EQ(level().calcValue("startHealth"), 3);
    // The type was written with a base and a healthClass only, so its healthDropTime and section
    // were worked out when it was loaded, and they last along with it.
    EXPECT_EQ(game.globals["characterTypes"]["twin"]["healthDropTime"], 7000);
    EXPECT_EQ(game.globals["characterTypes"]["twin"]["section"], "room1_kid_male");
}

TEST_F(LevelLoadingTest, TheLayoutDiffersByLevelDayAndUpgrade) {
    // Bought before the level opens, as the conditions on objects are judged while the layout is
    // put together.
    game.player().addUpgrade("fan");
    openLevel(R"(
        levelDesc.overrides = {counter = false, jar = {x = 5}}
        levelDesc.extraObjects = {
            {name = "a", when = {levels = {"fixture_3"}, fromDay = 3, untilDay = 3, upgrade = "fan"}},
            {name = "b", when = {exceptLevels = {"fixture_3"}}},
            {name = "c", when = {fromDay = 4}},
            {name = "d", when = {withoutUpgrade = "fan"}},
            {name = "e", when = {upgrade = "fish"}},
        })");
    // Its conditions all hold at once, and day 3 is both its first and its last day, so both ends
    // of the range are included. Each of b to e fails on a single condition.
    EXPECT_TRUE(level().getObject("a"));
    for (const char* absent : {"b", "c", "d", "e", "counter", "book"})
        EXPECT_FALSE(level().getObject(absent)) << absent;
    // An override replaces just the fields it names: x becomes 5 and y stays at 900. With false in
    // place of a table, the object is left out, as the counter is.
    EXPECT_EQ(object("jar").position, (Vec2{5, 900}));
    // An override for an object that is not in the layout is refused with its name, so a slip in
    // spelling does not pass unnoticed.
    EXPECT_THAT(faultOf([&] { openLevel("levelDesc.overrides = {jra = false}"); }), testing::HasSubstr("'jra'"));
}

TEST_F(LevelLoadingTest, AnEditorRecordIsKeyedByTheFnv1HashOfItsName) {
    openLevel(
        R"(levelDesc.objects["___3439293640"] = {name = "janitor", variations = {{class = "SpriteExt", x = 5}}})");
    // The class and the position come from the record's variation, while the name stands on the
    // record itself.
    EXPECT_EQ(level().child("janitor").position.x, 5);
    // A key that does not match the name is refused, and the message gives the key that would.
    // Renaming a record therefore means changing its key too.
    EXPECT_THAT(faultOf([&] { openLevel(R"(levelDesc.objects["___1"] = {name = "", variations = {{}}})"); }),
                testing::HasSubstr("must be ___2166136261"));
}

TEST_F(LevelLoadingTest, ResolvesActorsAndCreatesThemOnlyWhenAllowed) {
    openLevel();
    const auto create = [&](const char* text) { return level().resolveActor(text, {.allowCreate = true}); };
    // Without leave to create, a name that matches nothing in the room comes back as the text it
    // was, while a sum is worked out.
    EXPECT_EQ(level().resolveActor("book"), "book");
    EXPECT_EQ(level().resolveActor("1 + 2"), 3);
    EXPECT_EQ(create("ambrel"), Value(hero()));
    // Asking for a new character with the heroine's traits gives the heroine who is already there,
    // not a second one.
    EXPECT_EQ(&level().createCharacter({{"traits", "ambrel"}}), &hero());
    EXPECT_EQ(create("book").objectAs<Object>()->position, (Vec2{700, 700}));
    // Only the room's own helper answers to the name: each story in a room without one brings its own.
    const auto* stranger = create("cleaner").objectAs<Character>();
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->name + " " + stranger->base() + " " + stranger->section(), "cleaner cleaner cleaner");
    // The name is now borne by the first one created, and still a second call makes another
    // instead of finding it.
    EXPECT_NE(create("cleaner").objectAs<Character>(), stranger);

    const auto* patient =
        create(R"({class = "Patient", name = "p", traits = "room1_teen_female", todo = {"x"}})").objectAs<Patient>();
    ASSERT_TRUE(patient);
    EXPECT_EQ(patient->name + " " + patient->gender + " " + patient->section(), "p female room1_teen_female");
    EXPECT_TRUE(patient->createdInAnimation);

    const Table params = table(R"({who = "jar", what = {name = "nobody"}})");
    // The text is first looked up among the parameters: "who" leads to "jar", and that name to the
    // object in the room.
    EXPECT_EQ(level().resolveActor("who", {&params}), Value(object("jar")));
    // The table found under "what" comes back unchanged, even with both flags set.
    EXPECT_EQ(level().resolveActor("what", {&params, true, true}), params["what"]);
}

TEST_F(LevelLoadingTest, TunableValuesCombineTheLevelTheObjectAndUpgrades) {
    openLevel("levelDesc.valueMultipliers = {workDuration = 2}");
    object("jar").valueModifiers.adders["workDuration"] = 100;
    level().upgradeEffects.add({"hero", "actorWorkDurationMultiplier", 0.5});
    level().upgradeEffects.add({"counter", "workDuration", 10});
    level().upgradeEffects.add({.id = "startHealth", .addend = 1});
    // The figure fits a base of 1000: doubled by the level to 2000, raised by the jar's own 100 to
    // 2100 and halved for the heroine to 1050. The 10 belongs to the counter and has no part in
    // it.
    EXPECT_EQ(object("jar").getWorkDurationWith(&hero(), "work"), 1050);
    // The fixture's level starts with 3, as the test of what carries over shows, and the upgrade
    // adds 1.
    EXPECT_EQ(level().calcValueI("startHealth"), 4);
}

}  // namespace
}  // namespace cw
