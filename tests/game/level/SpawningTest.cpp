/*
 * Checks how patient types are dealt from weights and how spawn entries, triggers and story steps
 * turn into patients. Timed entries run only while the shift is on and no story plays; firing the
 * spawn trigger by hand brings a patient without waiting for either. Both draw on the types dealt
 * for the level, which can run out. The last test follows a patient out of the room to the end of
 * the shift.
 */
#include <gmock/gmock.h>

#include "game/characters/Patient.h"
#include "support/Data.h"
#include "support/LevelTest.h"

namespace cw {
namespace {

using SpawningTest = LevelTest;

TEST(DealPatientTypes, FollowsTheWeightsAndFillsUpWithDistinctTypes) {
    Random random;
    EXPECT_THAT(dealPatientTypes({{"a", 3}, {"b", 1}}, 4, random), testing::UnorderedElementsAre("a", "a", "a", "b"));

    // Ten types of equal weight share 34 places, 3.4 each: three apiece makes 30, and the four
    // places left go to four different types, so a count is 3 or 4.
    std::map<std::string, double> equal;
    for (char id = 'a'; id < 'k'; ++id) equal[{id}] = 100;
    const std::vector<std::string> dealt = dealPatientTypes(equal, 34, random);
    EXPECT_EQ(dealt.size(), 34u);
    EXPECT_FALSE(std::ranges::is_sorted(dealt));
    for (const auto& [id, weight] : equal) EXPECT_THAT(std::ranges::count(dealt, id), testing::AnyOf(3, 4));

    EXPECT_NE(faultOf([&] { dealPatientTypes({{"a", 0}}, 2, random); }), "");

    // Two equal weights share three places, 1.5 each, which leaves one place over; a type of
    // weight zero can thus turn up once at most. The deal is random, hence the repeats.
    for (int i = 0; i < 20; ++i) {
        const std::vector<std::string> withRare = dealPatientTypes({{"a", 1}, {"b", 1}, {"rare", 0}}, 3, random);
        EXPECT_LE(std::ranges::count(withRare, "rare"), 1);
    }
}

TEST_F(SpawningTest, EntriesComeOnTimeButNotDuringAStory) {
    openLevel(R"(levelDesc.triggers = {
        {delay = 1000, todo = {"#pill1"}, name = "first"},
        {delay = 2000, hearts = 6, traits = "room1_senior_female"},
        {delay = 0, isBonusCharacter = true},
    })");
    // Time before the shift starts must not count, or the first patient would already be here.
    run(5000);
    level().shiftStart();
    run(990);
    EXPECT_TRUE(level().patients().empty());
    run(10);
    const Patient& first = object<Patient>("first");
    EXPECT_THAT(first.todo, testing::ElementsAre("#pill1"));
    EXPECT_EQ(first.position, (Vec2{-192, 1400}));
    EXPECT_EQ(first.base() + " " + first.gender, "room1_normal_male male");
    EXPECT_EQ(first.hearts.count, 3);
    EXPECT_EQ(first.healthDropTime, 9000);

    level().startStory();
    run(5000);
    level().endStory();
    // A delay counts from the entry before it, not from the start of the shift: the second patient
    // comes 2000 ms after the first, with the 5000 ms of story left out.
    run(1990);
    EXPECT_EQ(level().patients().size(), 1u);
    run(10);
    EXPECT_EQ(level().patients().size(), 2u);
    EXPECT_EQ(object<Patient>("Patient 2").hearts.count, 6);
    EXPECT_EQ(object<Patient>("Patient 2").traits, "room1_senior_female");
}

TEST_F(SpawningTest, OnlyAPatientFromTheListUsesUpADealtType) {
    // One entry means one dealt type, so a single patient from the list is enough to use up the
    // supply.
    openLevel("levelDesc.triggers = {{delay = 1000}}");
    level().fireTrigger("spawn", table("{fromPatientList = false}"));
    level().fireTrigger("spawn", table("{clockSprite = {}}"));
    EXPECT_EQ(faultOf([&] { level().fireTrigger("spawn", table(R"({traits = "ghost"})")); }),
              "Patient type not found: 'ghost'");
    level().fireTrigger("spawn", {{"params", R"({traits = "room1_kid_male", name = "kid"})"}});
    EXPECT_EQ(object<Patient>("kid").traits, "room1_kid_male");
    EXPECT_NE(faultOf([&] { level().fireTrigger("spawn"); }), "");
    EXPECT_EQ(level().patients().size(), 2u);
}

TEST_F(SpawningTest, APatientWhoseLookIsInTheRoomMakesWayForAnotherTypeUntilNoneIsLeft) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        game.random = Random(seed);
        openLevel(R"(levelDesc.patientChances = {room1_kid_male = 1, room1_senior_female = 1}
            levelDesc.triggers = {{delay = 0}, {delay = 0}, {delay = 0}, {delay = 0}})");
        // With two of each type dealt, say kid, kid, senior, senior, the second spawn passes over
        // the kid already in the room and takes a senior. After that both looks are present, and
        // the third and fourth have to repeat them.
        for (int i = 0; i < 4; ++i) level().fireTrigger("spawn");
        std::vector<std::string> looks;
        for (const Patient* patient : level().patients()) looks.push_back(patient->base());
        ASSERT_EQ(looks.size(), 4u);
        EXPECT_NE(looks[0], looks[1]) << "seed " << seed;
        EXPECT_EQ(std::ranges::count(looks, "room1_kid_male"), 2) << "seed " << seed;
    }
}

TEST_F(SpawningTest, AStoryStepThatSendsForAPatientKeepsItsOwnFieldsToItself) {
    openLevel("levelDesc.triggers = {{delay = 1000}}");
    tasks().createSequentialAnimation(table(R"({{class = "TriggerTask", trigger = "spawn", actor = "hero",
        skippable = false, condition = "true", duration = 300, hearts = 5,
        params = "{name = 'kid', traits = 'room1_kid_male'}"}})"));
    run(frameMs);
    const Patient& kid = object<Patient>("kid");
    EXPECT_EQ(kid.className(), "Patient");
    EXPECT_EQ(kid.traits, "room1_kid_male");
    // The hearts stand beside the params, not in them, and still reach the patient; the fields
    // that steer the step itself must not.
    EXPECT_EQ(kid.hearts.count, 5);
    for (const char* key : {"actor", "isScripted", "skippable", "condition", "duration", "root"}) {
        EXPECT_TRUE(kid.getField(key).isAbsent()) << key;
    }
}

TEST_F(SpawningTest, TheShiftClosesAWhileAfterTheLastPatientHasLeft) {
    openLevel("levelDesc.triggers = {{delay = 0, x = 300, todo = {'#pill1'}}}").shiftStart();
    run(10'000);
    // The handle turns empty when the patient is removed, which is how the wait below notices it.
    const Handle<Patient> patient = level().patients().at(0);
    patient->leaveRoom(2, 0);
    run(1290);
    EXPECT_EQ(patient->position.x, 300);
    ASSERT_TRUE(runUntil([&] { return !patient; }, 2000));
    // The shift is still on 3900 ms after the patient is gone and over by 4100 ms.
    run(3900);
    EXPECT_TRUE(level().isPlaying);
    run(200);
    EXPECT_EQ(level().phase(), GameLevel::Phase::Finished);
}

}  // namespace
}  // namespace cw
