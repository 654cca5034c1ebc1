/*
 * Checks how classes are registered, built and filled from tables, and how handles and handlers
 * behave at the end of an object's or callable's life. The fixture registers Lamp before closing
 * the engine classes and DeskLamp after, so one lies on each side of that border. NightLamp starts
 * out unregistered, and tests add it where they need it. Messages from the registry go through the
 * log into one string that the tests inspect.
 */
#include "core/ClassRegistry.h"

#include <gmock/gmock.h>

#include "core/Handler.h"
#include "core/Log.h"

namespace cw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Lamp : TesselObject {
    static void describe(ClassInfo<Lamp>& info) {
        info.field("name", &Lamp::name);
        info.field("lit", &Lamp::lit);
        info.field("at", &Lamp::at);
        // Keys bulb1 to bulb3 map onto the vector by number, counted from 1. Writing only bulb2
        // grows the vector to two elements and leaves "" in the first.
        info.numberedFields("bulb", 3, &Lamp::bulbs);
        info.property("serial", [](const Lamp&) { return 7; });
        info.method("dim", &Lamp::dim);
        info.forbid("fuse");
    }
    double dim(double by) { return brightness -= by; }

    std::string name = "unnamed";
    std::optional<bool> lit;
    Vec2 at;
    std::vector<std::string> bulbs;
    double brightness = 1;
};
struct DeskLamp : Lamp {};
struct NightLamp : DeskLamp {};

struct ClassRegistryTest : testing::Test {
    ClassRegistryTest() {
        // Messages are appended without a separator, so tests compare against "" or search for a
        // part.
        log.outputs = {[this](Log::Priority, std::string_view message) { printed += message; }};
        classes.deriveTesselClass<Lamp, TesselObject>("Lamp");
        // This call draws the border that getTopMostQuarnClassName looks for: classes registered
        // earlier count as the engine's, so DeskLamp below leads back to Lamp.
        classes.closeEngineClasses();
        classes.deriveTesselClass<DeskLamp, Lamp>("DeskLamp");
    }

    std::string printed;
    Log log;
    // Must stay declared after log, which it is constructed with. Members are built in order of
    // declaration and destroyed in reverse, so the log outlives the registry.
    ClassRegistry classes{log};
};

TEST_F(ClassRegistryTest, CopiesADescriptionOntoTypedMembersAndKeepsTheRest) {
    const auto lamp = classes.construct<Lamp>("DeskLamp");
    // The "class" key does not change the object's class, and keys named in skipKeys are passed
    // over, so name keeps its default. Neither of these two ends up among the extra fields:
    // workDuration alone does, having no typed member.
    lamp->copySetupTable({{"class", "Other"},
                          {"name", "skipped"},
                          {"skipKeys", Table{{"name", true}}},
                          {"lit", false},
                          {"at", Table::listOf({3, 4})},
                          {"bulb2", "spare"},
                          {"workDuration", 250}});

    EXPECT_EQ(lamp->className(), "DeskLamp");
    EXPECT_EQ(lamp->name, "unnamed");
    EXPECT_EQ(lamp->lit, false);
    EXPECT_EQ(lamp->at, (Vec2{3, 4}));
    EXPECT_THAT(lamp->bulbs, testing::ElementsAre("", "spare"));
    EXPECT_EQ(lamp->extraFields.fields().size(), 1u);
    EXPECT_EQ(lamp->getField("workDuration"), Value(250));
    // A method fetched as a value takes the object as its first argument, as a Lua colon call
    // would pass it. Here 1 - 0.25 gives 0.75.
    EXPECT_EQ(lamp->getField("dim").call(std::array<Value, 2>{*lamp, 0.25}), Value(0.75));
    EXPECT_THAT([&] { lamp->setField("name", 5); }, ThrowsMessage<Fault>(HasSubstr("DeskLamp.name")));
}

TEST_F(ClassRegistryTest, KnowsTheChainOfClasses) {
    NightLamp unregistered;
    // An object of an unregistered type takes on its nearest registered base, here DeskLamp.
    classes.adopt(unregistered);
    EXPECT_EQ(unregistered.className(), "DeskLamp");
    EXPECT_TRUE(unregistered.derivesFrom("Lamp"));
    EXPECT_FALSE(unregistered.derivesFrom("Desk"));
    EXPECT_EQ(classes.getTopMostQuarnClassName("DeskLamp"), "Lamp");
    EXPECT_EQ(classes.getTopMostQuarnClassName("Lamp"), "Lamp");
    // A value that is not a class name gives "", while an unknown name is a fault.
    EXPECT_EQ(classes.getTopMostQuarnClassName(5), "");
    EXPECT_THAT([&] { classes.getTopMostQuarnClassName("Desk"); },
                ThrowsMessage<Fault>("Could not find parent class of Desk (for Desk)"));
    // Registering the same class twice returns the existing entry, at the same address. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // argument.
    EXPECT_EQ((&classes.deriveTesselClass<DeskLamp, Lamp>("DeskLamp")), unregistered.getClass());
    classes.deriveTesselClass<NightLamp, DeskLamp>("NightLamp");
    EXPECT_EQ(classes.getTopMostQuarnClassName("NightLamp"), "Lamp");

    struct Unregistered : Lamp {};
    struct Below : Unregistered {};
    EXPECT_THAT([&] { (classes.deriveTesselClass<Below, Unregistered>("Below")); },
                ThrowsMessage<Fault>("The base of Below is not registered"));
    EXPECT_THROW(classes.construct<DeskLamp>("Lamp"), Fault);
}

TEST_F(ClassRegistryTest, FindsARegistrationThatPassesOverANearerRegisteredBase) {
    EXPECT_THAT(classes.misplacedClasses(), testing::IsEmpty());
    // Compiles because Lamp is an indirect base of NightLamp, but it skips DeskLamp, which is
    // registered and nearer. Only misplacedClasses reveals this.
    classes.deriveTesselClass<NightLamp, Lamp>("NightLamp");
    EXPECT_THAT(classes.misplacedClasses(),
                testing::ElementsAre("NightLamp derives from DeskLamp but is registered below Lamp"));
    EXPECT_THAT(classes.classesBelow("Lamp"), testing::UnorderedElementsAre("DeskLamp", "NightLamp"));
}

TEST_F(ClassRegistryTest, OnlyBetaBuildsMindReadOnlyAndForbiddenKeys) {
    const auto lamp = classes.construct<Lamp>("Lamp");
    lamp->copySetupTable({{"serial", 8}, {"fuse", 1}});
    EXPECT_EQ(printed, "");

    // From here on a read-only key is reported but still stored, and then hides the property's own
    // 7, while a forbidden key throws.
    classes.isBeta = true;
    lamp->copySetupTable({{"serial", 9}});
    EXPECT_THAT(printed, HasSubstr("Assigning the key 'serial'"));
    EXPECT_EQ(lamp->getField("serial"), Value(9));
    EXPECT_THAT(
        [&] {
            lamp->copySetupTable({{"fuse", 1}});
        },
        ThrowsMessage<Fault>("Forbidden to assign to the key 'fuse' (self = Lamp value = '1"));
}

// Handles and values only observe an object. Both a handle converted to the base type and a Value
// turn null when the owner deletes it.
TEST(Handle, ReadsAsNullOnceItsObjectIsGone) {
    auto lamp = std::make_unique<DeskLamp>();
    const Handle<Lamp> handle = Handle<DeskLamp>(*lamp);
    const Value value = *lamp;
    EXPECT_TRUE(handle == lamp.get());
    lamp.reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(value.object(), nullptr);
}

TEST(Handler, MayReplaceItselfWhileItRuns) {
    Handler<std::string()> slot;
    EXPECT_EQ(slot(), "");
    // The assignment replaces the very callable that is running, yet answer is read afterwards, so
    // the call must keep the old callable alive until it returns. A hundred letters do not fit a
    // string's inline buffer, so reading a freed one would not go unnoticed as easily.
    slot = [&slot, answer = std::string(100, 'a')] {
        slot = [] { return std::string("second"); };
        return answer;
    };
    // The copy keeps the first callable, so it can be put back after the slot has replaced itself.
    const auto saved = slot;
    EXPECT_EQ(slot(), std::string(100, 'a'));
    EXPECT_EQ(slot(), "second");
    slot = saved;
    EXPECT_EQ(slot().size(), 100u);
}

}  // namespace
}  // namespace cw
