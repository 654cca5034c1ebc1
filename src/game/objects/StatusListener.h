#pragma once

#include <vector>

namespace cw {

class IngredientButton;
class Object;
class Station;

/// What a status object hears from the buttons and stations that name it, beyond what every `Object` hears. Where there
/// is an answer, true ends the sender's own handling.
class StatusListener {
public:
    /// Those among the sender's status objects, in order.
    static std::vector<StatusListener*> of(const Object& sender);

    virtual bool status_onStartPreparing(IngredientButton&) { return false; }
    virtual bool status_onBecomeAvailable(IngredientButton&) { return false; }
    virtual bool status_onDecay(IngredientButton&) { return false; }
    virtual bool status_onDeactivate(IngredientButton&) { return false; }
    /// Every frame of a timed state, with the part of it that has passed.
    virtual void status_onUpdateStatusFraction(IngredientButton&, double) {}
    /// With whether the work gave a product.
    virtual void status_onWorkFinish(IngredientButton&, bool) {}
    virtual void status_onPatientEntered(Station&) {}
    virtual void status_onPatientLeft(Station&) {}

protected:
    ~StatusListener() = default;
};

}  // namespace cw
