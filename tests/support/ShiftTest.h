/*
 * Sets up a clinic described in table text and plays it through taps and waits. A test calls
 * startShift first, because the other helpers work on the open level. After that, arrive or admit
 * brings a patient in, send moves them to a station and workAt sets the hero to work. Except for
 * arrive, these last helpers also run the game until the actor's task queue is empty.
 */
#pragma once

#include "game/characters/Patient.h"
#include "game/objects/Station.h"
#include "game/shift/Shift.h"
#include "support/LevelTest.h"

namespace cw {

/// A `LevelTest` with a running shift, in a room that has one place of each sort.
class ShiftTest : public LevelTest {
protected:
    using State = Patient::State;

    // The names given to the objects are what a test passes to send. The long delay of the lone
    // trigger leaves it to the test to bring patients in.
    static constexpr std::string_view clinic = R"(
        levelDesc.introductions = {}
        levelDesc.values.treatmentScore = 2
        levelDesc.values.goldenScore = 1
        levelDesc.values.tipEcstatic = 2
        levelDesc.values.comboCheckout2 = 3
        levelDesc.values.quickTreatmentDuration = 1500
        levelDesc.values.queueHealthDurationMultiplier = 1
        levelDesc.treatments = {
            talk = {station = "bed", workIcon = "treatment#clipboard", animation = "writing", duration = 1000},
            rest = {station = "bed", animation = "work", duration = 400, treatmentDuration = 3000, workPos = {1300, 1200}},
            pills = {station = "bed", products = {"#pill1", "#pill2"}, animation = "give", duration = 400},
            wash = {station = "shower", type = "autotreatment", duration = 3000},
        }
        levelDesc.objects = {
            {name = "seat", class = "Station", queue = "enter_queue", clickable = true, image = "chair_sun", x = 300, y = 1350},
            {name = "bed", class = "WorkStation", kind = "bed", dirtyAfter = 1, image = "bed2", x = 800, y = 800},
            {name = "shower", class = "Shower", kind = "shower", image = "shower", x = 200, y = 700},
            {name = "sofa", class = "DetourStation", image = "chair_coral", x = 1200, y = 800},
            {name = "pill1", class = "IngredientButton", image = "button#pill1", x = 1600, y = 700},
            {name = "pill2", class = "IngredientButton", image = "button#pill2", x = 1800, y = 700},
            {name = "desk", class = "Counter", kind = "counter", x = 1700, y = 1100,
             spots = {{1500, 1400}, {1650, 1400}, {1800, 1400}}},
            {name = "register", class = "CashRegister", image = "register", x = 1950, y = 1000, workDuration = 200},
        }
        levelDesc.triggers = {{delay = 9999999}}
    )";

    // The script runs after the clinic's own text, so it can replace a value: with
    // "levelDesc.values.goldenScore = 5" the 1 above gives way to 5.
    void startShift(const std::string& script = {}) { openLevel(std::string(clinic) + script).shiftStart(); }
    Shift& shift() { return level().shift(); }
    int score() { return shift().result().score; }

    /// Brings in a patient whose hearts last 9 seconds, from the fields of a spawn entry.
    Patient& arrive(const std::string& fields) {
        // The fields land inside the braces next to the traits, so they are written as bare pairs
        // with commas between them.
        return dynamic_cast<Patient&>(
            *level().spawner.spawnPatient(table("{traits = 'room1_normal_male', " + fields + "}")));
    }
    /// As `arrive`, and lets them get to their first place.
    Patient& admit(const std::string& fields) {
        Patient& patient = arrive(fields);
        runQueueOf(patient);
        return patient;
    }
    // The wait is on the patient's queue, not the hero's; the hero's part is a separate step
    // through workAt.
    void send(Patient& patient, std::string_view station) {
        tap(patient);
        tap(object(station));
        runQueueOf(patient);
    }
    void workAt(const Object& target) {
        tap(target);
        runQueueOf(hero());
    }
};

}  // namespace cw
