/*
 * Switches a department's look by calling level methods by name, and checks how rooms handle
 * stations, rides and hooks. Each test registers a script for day 1 of a room and opens it before
 * it looks up objects. Pictures change at once, while icons for stations and treatments follow
 * when the shift starts, so the order of those calls matters.
 */
#include "core/Expression.h"
#include "game/objects/Station.h"
#include "game/rooms/Physio.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class DepartmentTest : public LevelTest {
protected:
    void open(const std::string& room, LevelScript script) {
        // The key has to match the name in the id below, or the script would not belong to the
        // level being opened.
        game.levelScripts[room + "_1"] = std::move(script);
        const std::string id = "{name = '" + room + "_1', room = '" + room + "', day = 1}";
        game.scenes().showScene<LevelScene>(table("{level = " + id + "}"));
    }

    void call(const std::string& method) { tryParse(game, "level:" + method + "()"); }
    Value iconOf(std::string_view treatment) { return (*level().treatments)[treatment]["workIcon"]; }
};

TEST_F(DepartmentTest, ThePastReachesTheIconsOnlyAtTheStartOfAShift) {
    open("emergency", {});
    const Station& bed = object<Station>("bed1");
    const SpriteExt& vignette = object<SpriteExt>("vignette");
    call("makePast");
    EXPECT_EQ(bed.imageId(), "bed_past:emergency");
    EXPECT_TRUE(vignette.visible);
    EXPECT_EQ(bed.stationIcon, "station#bed");

    level().shiftStart();
    EXPECT_EQ(bed.stationIcon, "station#bed_past");
    EXPECT_EQ(iconOf("diagnose"), Value("treatment#diagnose_past"));
    // A treatment that has no work icon must not be given one made up from the suffix.
    EXPECT_TRUE(iconOf("clamp").isAbsent());

    call("removePast");
    EXPECT_EQ(bed.imageId(), "bed:emergency");
    EXPECT_FALSE(vignette.visible);
    EXPECT_EQ(bed.stationIcon, "station#bed");
    EXPECT_EQ(iconOf("diagnose"), Value("treatment#diagnose"));
}

TEST_F(DepartmentTest, TheGurneyRollsInWithItsRiderAndLetsThemOffAtFullSize) {
    open("emergency", {});
    Station& gurney = object<Station>("gurney");
    const Vec2 bay = gurney.position;
    const Vec2 ownScale = hero().scale;
    level().shiftStart();
    // The first ride has time to reach the bay, while the second is broken off on the way. Both
    // must give the rider back at full size.
    for (const double rideMs : {1000.0, 100.0}) {
        gurney.place(hero());
        run(rideMs);
        EXPECT_EQ(gurney.position == bay, rideMs > 100);
        EXPECT_EQ(hero().position, gurney.position);
        gurney.leave(hero());
        EXPECT_EQ(hero().scale, ownScale);
        run(1200);
        EXPECT_EQ(gurney.alpha, 0);
    }
}

TEST_F(DepartmentTest, BedsTakeOverOnlyFromTheGurneyAlsoWhenALevelChainsTheHook) {
    int starts = 0;
    open("emergency", [&](LevelDescription& description) {
        layer("levelDesc.overrides = {bed3 = false}")(description);
        LevelHooks::chain(description.hooks.onShiftStarted, [&](BaseLevel&) { ++starts; });
    });
    level().shiftStart();
    // One start shows that the level's own hook ran, and the takeover from the gurney below
    // depends on the room's hook having run beside it.
    EXPECT_EQ(starts, 1);

    Station& bed = object<Station>("bed4");
    // The hero is refused while at no station and again from a waiting chair, so it is the gurney
    // that makes the difference.
    EXPECT_FALSE(bed.onAddSelectedObjectToStationTask(bed, hero()));
    object<Station>("waiting-chair3").place(hero());
    EXPECT_FALSE(bed.onAddSelectedObjectToStationTask(bed, hero()));
    object<Station>("gurney").place(hero());
    EXPECT_TRUE(bed.onAddSelectedObjectToStationTask(bed, hero()));
    ASSERT_TRUE(runQueueOf(hero()));
    EXPECT_EQ(hero().station(), &bed);
}

TEST_F(DepartmentTest, OneRemovalUndoesRepeatedLookSwitches) {
    open("physio", physio::followPellow);
    call("makePellow");
    // The suffix is there twice after a single call here, so the removal has to strip every repeat
    // and not just the last.
    EXPECT_EQ(iconOf("joints"), Value("treatment#joints_pellow_pellow"));
    call("removePellow");
    EXPECT_EQ(iconOf("joints"), Value("treatment#joints"));
}

}  // namespace
}  // namespace cw
