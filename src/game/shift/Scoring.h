#pragma once

#include <optional>
#include <set>
#include <string>

#include "game/shift/ShiftObserver.h"

namespace cw {

class Object;
class Shift;

/// The one formula by which every level is scored. Its numbers are tunable values of script/Values.
class Scoring {
public:
    struct Outcome {
        int hearts = 0;
        bool wasQuick = false;
        /// Says on the points what became of the treatment's mini-game, if it had one.
        std::string captionId;
    };

    explicit Scoring(Shift& owner) : shift(owner) {}

    /// The player has sent a patient, who had waited that long, to the right station.
    void scoreSending(Patient& patient, double waitedMs);
    /// The heroine has done her part of a treatment.
    void scoreChain(Patient& patient);
    void scoreTreatment(Patient& patient, const Treatment& treatment, const Outcome& outcome);
    void countDelivery(const Patient& patient, int trayLoad);
    /// How many patients have had something from that load of the tray.
    int servedFrom(int trayLoad) const { return trayLoad == currentLoad ? static_cast<int>(servedFromLoad.size()) : 0; }
    void scorePayment(Patient& patient);
    /// `till` is where the combo shows.
    void scoreCheckout(const Object& till, std::vector<Patient*> patients, int comboScore);

private:
    void awardQuickBonus(QuickBonus bonus, Patient& patient);
    void award(int points, const Object& at, const std::string& captionId = {});

    Shift& shift;
    /// On the shift's clock.
    std::optional<double> lastTreatmentTime;
    int currentLoad = 0;
    std::set<std::string> servedFromLoad;
};

}  // namespace cw
