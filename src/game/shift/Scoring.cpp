/*
 * Turns the events of a shift into points and tells the shift's observers about them. The scoring
 * methods work out a sum from the level's values and pass it to award, which shows it in a floater
 * and adds the same points to the shift. Quick bonuses go through awardQuickBonus first, which may
 * turn them down. Between calls it remembers the time of the last treatment and who has been
 * served from the current tray load.
 */
#include "game/shift/Scoring.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Convert.h"
#include "engine/Engine.h"
#include "engine/sound/SoundManager.h"
#include "engine/text/Texts.h"
#include "game/characters/Patient.h"
#include "game/level/GameLevel.h"
#include "game/objects/Station.h"
#include "game/shift/Shift.h"

namespace cw {
namespace {

/// Half the width, and the height over the feet, of the head of whoever stands or sits at a place.
constexpr Vec2 arrivingHead{90, 340};

struct BonusNames {
    const char* value;
    const char* captionId;
};

/// In the order of `QuickBonus`.
constexpr std::array bonusNames{BonusNames{"quickAssignScore", "QUICK_ASSIGN_BONUS"},
                                BonusNames{"quickTreatmentScore", "QUICK_GESTURE_BONUS"},
                                BonusNames{"treatmentChainScore", "TREATMENT_CHAIN_BONUS"}};

// With a maximum of 5, 5 hearts give the ecstatic tip, 4 the happy one and 3 or fewer the normal
// one.
const char* tipValueFor(const Hearts& hearts) {
    if (hearts.count == hearts.max) return "tipEcstatic";
    return hearts.count + 1 == hearts.max ? "tipHappy" : "tipNormal";
}

/// A patient who has been through a long course of care, as in an operation, leaves a little more for every need
/// past the second.
int longCareTip(const GameLevel& level, const Patient& patient) {
    constexpr int shortCourse = 2;
    // Five needs met pay three times the value; two or fewer pay nothing.
    return std::max(0, patient.needsMet - shortCourse) * level.calcValueI("tipLongCare");
}

}  // namespace

void Scoring::scoreSending(Patient& patient, const Station& target, double waitedMs) {
    shift.notify(&ShiftObserver::onPatientSent, patient);
    // The observers have been told by now, so a slow sending still counts for them and only misses
    // the bonus.
    if (waitedMs > shift.level.calcValue("quickAssignDuration")) return;
    // The patient's head is soon where a standing or a seated one would have it.
    const Vec2 seat = target.seatPos.value_or(target.level().toRoom(target));
    // A seat at 500, 800 keeps the box from 410 to 590 across and from 460 to 800 down clear of
    // the floater.
    const Rect arriving =
        Rect::fromEdges(seat.x - arrivingHead.x, seat.y - arrivingHead.y, seat.x + arrivingHead.x, seat.y);
    awardQuickBonus(QuickBonus::Assign, patient, &target, arriving);
}

void Scoring::scoreChain(Patient& patient) {
    const double now = shift.level.shiftTime();
    // The time is replaced at every call, bonus or not. Each treatment is thus measured from the
    // one just before it, a chain can go on for any length, and the first treatment of all earns
    // nothing.
    const std::optional<double> before = std::exchange(lastTreatmentTime, now);
    const bool isChained = before && now - *before <= shift.level.calcValue("treatmentChainDuration");
    if (isChained && shift.isIntroduced("treatmentCounter")) awardQuickBonus(QuickBonus::Chain, patient);
}

void Scoring::scoreTreatment(Patient& patient, const Treatment& treatment, const Outcome& outcome) {
    const GameLevel& level = shift.level;
    // The hearts handed back here become points at once, because scorePayment pays only for those
    // in `hearts.count`.
    const int spareHearts = patient.gainHearts(outcome.hearts);
    if (spareHearts > 0) shift.notify(&ShiftObserver::onHeartsScored, patient, spareHearts);
    award(level.calcValueI("treatmentScore") + spareHearts * level.calcValueI("heartScore"), patient,
          outcome.captionId);
    if (outcome.wasQuick) awardQuickBonus(QuickBonus::Treatment, patient);
    shift.notify(&ShiftObserver::onTreatmentDone, patient, treatment);
}

void Scoring::countDelivery(const Patient& patient, int trayLoad) {
    // Another load number starts the set afresh.
    if (std::exchange(currentLoad, trayLoad) != trayLoad) servedFromLoad.clear();
    // Patients are told apart by name. If one load serves Ann, Ben and Ann again, the observers
    // hear 1 and 2, and nothing for the third delivery.
    if (!servedFromLoad.insert(patient.name).second) return;
    shift.notify(&ShiftObserver::onServedFromTrayLoad, static_cast<int>(servedFromLoad.size()));
}

void Scoring::scorePayment(Patient& patient) {
    const GameLevel& level = shift.level;
    const Hearts& hearts = patient.hearts;
    const int gold = hearts.isGolden ? level.calcValueI("goldenScore") : 0;
    shift.countServed();
    shift.notify(&ShiftObserver::onHeartsScored, patient, hearts.count);
    // All parts go into one award and so into one floater. A patient with 4 of 5 hearts pays four
    // times `heartScore` plus `tipHappy`, and any gold and long care on top.
    award(hearts.count * level.calcValueI("heartScore") + gold + level.calcValueI(tipValueFor(hearts)) +
              longCareTip(level, patient),
          patient);
}

void Scoring::scoreCheckout(const Object& till, std::vector<Patient*> patients, int comboScore) {
    if (patients.empty()) return;
    if (comboScore > 0) {
        till.engine().sound().playSample("combo:sound");
        award(comboScore, till, "COMBO_CHECKOUT_BONUS");
    }
    // Counted before the list is moved into the Checkout, as it must not be read after that.
    const auto golden = std::ranges::count_if(patients, [](const Patient* each) { return each->hearts.isGolden; });
    shift.notify(&ShiftObserver::onCheckout, Checkout{std::move(patients), static_cast<int>(golden), comboScore});
}

void Scoring::awardQuickBonus(QuickBonus bonus, Patient& patient, const Object* shownAt,
                              std::optional<Rect> keepClear) {
    // A bonus turned down here reaches neither the score nor the observers.
    if (!patient.quickBonus || !shift.isIntroduced("quickBonusses")) return;
    // The enum's value is the index, so a new bonus needs its entry at the same place in the
    // table.
    const BonusNames& names = bonusNames[static_cast<std::size_t>(bonus)];
    patient.playSample("quick_bonus:sound");
    award(shift.level.calcValueI(names.value), shownAt ? *shownAt : patient, names.captionId, keepClear);
    shift.notify(&ShiftObserver::onQuickBonus, bonus);
}

void Scoring::award(int points, const Object& at, const std::string& captionId, std::optional<Rect> keepClear) {
    // A value of zero gives no floater, and a negative one can never lower the score.
    if (points <= 0) return;
    Texts& texts = at.engine().texts();
    const std::string amount = texts.format("SCORE_GAIN_FMT", {points});
    const Vec2 place = at.floaterPosition();
    // A caption takes lines of its own, so the points go on the line below it.
    shift.level.createFloater({{"text", captionId.empty() ? amount : texts.getText(captionId) + "\n" + amount},
                               {"x", place.x},
                               {"y", place.y},
                               {"name", at.name},
                               {"keepClear", toValue(keepClear)}});
    shift.addScore(points);
}

}  // namespace cw
