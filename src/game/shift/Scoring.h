#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/Geometry.h"
#include "game/shift/ShiftObserver.h"

namespace cw {

class Object;
class Station;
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

    /// The player has sent a patient, who had waited that long, to the right station. The bonus shows over `target`,
    /// where the eye follows the patient and where nobody's face is yet.
    void scoreSending(Patient& patient, const Station& target, double waitedMs);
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
    /// The floater shows at `shownAt`, or else over the patient, and clear of `keepClear`.
    void awardQuickBonus(QuickBonus bonus, Patient& patient, const Object* shownAt = nullptr,
                         std::optional<Rect> keepClear = {});
    void award(int points, const Object& at, const std::string& captionId = {}, std::optional<Rect> keepClear = {});

    Shift& shift;
    /// On the shift's clock.
    std::optional<double> lastTreatmentTime;
    int currentLoad = 0;
    std::set<std::string> servedFromLoad;
};

}  // namespace cw
