/*
 * Starts surgery levels by name and checks what their scripts set: the hero, icons, treatment
 * times, health drop and the first patient. Several tests play a level twice or open another one
 * after it, because a script that changed shared definitions would show its effect in the next
 * start.
 */
#include <gmock/gmock.h>

#include "game/characters/Patient.h"
#include "game/characters/Treatment.h"
#include "game/shift/Shift.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

class SurgeryTest : public LevelTest {
protected:
    void start(const std::string& name) {
        game.scenes().showScene<LevelScene>({{"level", name}});
        level().shiftStart();
    }
    // Looks the treatment up in the level that is open now, so start has to come first and the
    // result belongs to that play only.
    Treatment treatment(const std::string& id) { return Treatment::find(level(), id); }
};

TEST_F(SurgeryTest, RoakesDayIsTheSameWhenReplayedAndLeavesOtherDaysAlone) {
    // The second round would show a suffix added twice to the icon. The bandage has no icon of its
    // own and must stay without one instead of getting a bare suffix.
    for (int play = 0; play < 2; ++play) {
        start("surgery_9");
        EXPECT_EQ(hero().name, "roake");
        EXPECT_EQ(treatment("set-machine").workIcon, "treatment#set-machine_roake");
        EXPECT_EQ(treatment("#bandage").workIcon, "");
    }
    // The ordinary icon is back on the next day, so the change for Roake did not stick to the
    // treatment.
    start("surgery_10");
    EXPECT_EQ(hero().name, "ambrel");
    EXPECT_EQ(treatment("set-machine").workIcon, "treatment#set-machine");
}

TEST_F(SurgeryTest, OnlyRoakeGoesWithoutBonuses) {
    for (const char* name : {"surgery_9", "surgery_10"}) {
        start(name);
        for (const char* feature : {"quickBonusses", "treatmentCounter", "goldenHearts"}) {
            // One comparison serves both days: the feature must be missing on Roake's and present
            // on the other hero's.
            EXPECT_EQ(level().shift().isIntroduced(feature), hero().name != "roake") << name << " " << feature;
        }
    }
}

TEST_F(SurgeryTest, TreatmentsAreProlongedOnceHoweverOftenTheChallengeIsPlayed) {
    const auto durations = [this] {
        std::vector<double> all;
        for (const char* id : {"clear", "suck-it-up", "#cap", "set-machine"})
            all.push_back(treatment(id).treatmentDuration);
        return all;
    };
    for (int play = 0; play < 2; ++play) {
        start("surgery_c4");
        // Against the plain times of the level below, the challenge adds 50 to the first and third
        // and 8000 to the others. A second prolonging would give 4100 for the cap instead of 4050.
        EXPECT_THAT(durations(), testing::ElementsAre(50, 8000, 4050, 18000));
    }
    start("surgery_6");
    EXPECT_THAT(durations(), testing::ElementsAre(0, 0, 4000, 10000));
}

TEST_F(SurgeryTest, OnlyTheStoolsAreUnbearable) {
    start("surgery_c1");
    for (const char* stool : {"entrance1", "entrance2", "entrance3"}) {
        // The second argument stands in where nothing is set, so 10 comes from the level and the 1
        // of the scrub place means it was left alone.
        EXPECT_EQ(object(stool).calcValue("healthDropMultiplier", 1), 10);
    }
    EXPECT_EQ(object("scrub1").calcValue("healthDropMultiplier", 1), 1);
}

TEST_F(SurgeryTest, TheNervousRookieComesFirst) {
    start("surgery_c2");
    // No patient is there when the shift starts. The first to appear is the one under test, so the
    // wait ends as soon as the list has an entry.
    ASSERT_TRUE(runUntil([this] { return !level().objectsOf<Patient>().empty(); }));
    const Patient& rookie = *level().objectsOf<Patient>().front();
    EXPECT_EQ(rookie.todo.size(), 20u);
    EXPECT_EQ(rookie.hearts.count, 4);
    EXPECT_EQ(rookie.healthDropTime, 2000);
    EXPECT_TRUE(rookie.noGold);
}

}  // namespace
}  // namespace cw
