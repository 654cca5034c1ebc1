/*
 * Replaces the class of ordinary objects in a test shift to try out special stations: a scanner, a
 * chair with a drip and a toilet. Time is run in steps that fall inside and after a cure, so
 * movement and animation can be seen both while it goes on and once it is over.
 */
#include "support/ShiftTest.h"

namespace cw {
namespace {

using StationsTest = ShiftTest;

TEST_F(StationsTest, TheScannerSlidesItsPatientInAndOutOverTheCure) {
    startShift("levelDesc.overrides = {shower = {class = 'MRIStation', x = 1400, y = 1200}}");
    Patient& patient = admit("todo = {'wash', 'talk'}");
    send(patient, "shower");
    run(1500);
    // Halfway in, the patient is 1000 to the left of the station's x of 1400. After 3100 ms in
    // all, the patient is back there and can be sent on.
    EXPECT_EQ(patient.position.x, 400);
    run(1600);
    EXPECT_EQ(patient.position.x, 1400);
    EXPECT_TRUE(patient.canBeSent());
}

TEST_F(StationsTest, TheDripRunsDuringTheCureWhichAnUpgradeShortens) {
    startShift(R"(levelDesc.overrides = {shower = {class = "IVChair", ivName = "drip", ivAnimation = "flow"}}
                  levelDesc.extraObjects = {{name = "drip", image = "drip", x = 400, y = 700}})");
    // The effect belongs to the open level, so it is added after startShift, and before the
    // patient is sent so that this cure is already shortened.
    level().upgradeEffects.add({.id = "treatmentDropTime", .factor = 0.5});
    send(admit("todo = {'wash'}"), "shower");
    run(1400);
    // With the cure halved, the drip still flows after 1400 ms and has stopped by 1600 ms.
    EXPECT_EQ(object("drip").currentAnimation(), "flow");
    run(200);
    EXPECT_EQ(object("drip").currentAnimation(), "");
}

TEST_F(StationsTest, AChairWithoutItsDripStillCures) {
    // The chair names a drip that no object in the level provides. The cure must finish all the
    // same.
    startShift(R"(levelDesc.overrides = {shower = {class = "IVChair", ivName = "drip"}})");
    Patient& patient = admit("todo = {'wash', 'talk'}");
    send(patient, "shower");
    EXPECT_TRUE(runUntil([&] { return patient.canBeSent(); }, 5000));
}

TEST_F(StationsTest, TheHeroineKeepsStillOnTheToiletUntilSheLeaves) {
    startShift("levelDesc.overrides = {sofa = {class = 'Toilet'}}");
    workAt(object("sofa"));
    EXPECT_EQ(hero().station(), &object("sofa"));
    EXPECT_FALSE(hero().playIdleAnimations);
    // Work elsewhere makes her leave the toilet, which has to switch her idle animations back on.
    workAt(object("register"));
    EXPECT_TRUE(hero().playIdleAnimations);
}

}  // namespace
}  // namespace cw
