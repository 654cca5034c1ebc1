#pragma once

#include <vector>

namespace cw {

class Patient;
struct Treatment;

enum class QuickBonus { Assign, Treatment, Chain };

/// How long the banner of a star reached is on the screen, from popping in to fading out.
inline constexpr double starBannerMs = 1900;

/// The patients who pay together.
struct Checkout {
    std::vector<Patient*> patients;
    /// How many of them have golden hearts.
    int golden = 0;
    int comboScore = 0;
};

struct ShiftResult {
    int score = 0;
    int stars = 0;
    /// All who came, and those of them who paid.
    int patients = 0;
    int served = 0;
    bool foundGuineaPig = false;
    /// Of `score`.
    int guineaPigPoints = 0;
    /// The day's story challenge is won.
    bool diamond = false;
};

/// Hears what happens in a shift, from `Shift::addObserver` until either of them is gone. An observer is also
/// `Tracked`, as every `TesselObject` is, so that the shift sees when it goes.
class ShiftObserver {
public:
    ShiftObserver() = default;
    ShiftObserver(const ShiftObserver&) = delete;
    virtual ~ShiftObserver() = default;

    virtual void onScoreChanged(int /*score*/) {}
    /// Counted from 1.
    virtual void onStarReached(int /*star*/) {}
    virtual void onPatientSent(Patient&) {}
    virtual void onTreatmentDone(Patient&, const Treatment&) {}
    virtual void onQuickBonus(QuickBonus) {}
    /// One more patient has had something from the tray since it was last empty; this many have by now.
    virtual void onServedFromTrayLoad(int /*patients*/) {}
    /// Hearts of the patient have been turned into points.
    virtual void onHeartsScored(Patient&, int /*hearts*/) {}
    virtual void onCheckout(const Checkout&) {}
    /// The patient has run out of hearts.
    virtual void onPatientLost(Patient&) {}
    virtual void onShiftOver(const ShiftResult&) {}
};

}  // namespace cw
