#pragma once

#include "game/objects/Object.h"
#include "game/objects/StatusListener.h"

namespace cw {

/// Shows, by its look and sounds, the state of the objects that name it in `statusObject1` and so on.
///
/// It follows the group of its `startState` and the groups whose flags are set: `reactToProductState`,
/// `reactToStockState`, `reactToWorkState`, `reactToPatientState`. A state's look is in the fields that begin with its
/// name, such as `prepareVisible` and `readySound`.
class StatusObject : public Object, public StatusListener {
public:
    enum class Status {
        Prepare,
        Ready,
        Decay,
        Inactive,
        StockEmpty,
        Stocked,
        MaxStock,
        WorkStart,
        WorkFinish,
        PatientEntered,
        PatientLeft,
    };

    static void describe(ClassInfo<StatusObject>& info);
    void init(const Table& desc) override;

    Status curStatus() const { return current; }
    bool shouldShowState(Status status) const;
    /// Shows a state that is followed. With a duration, the state's animation is stretched over it.
    virtual void statusUpdate(Status status, Object* source, double duration = 0);

    bool status_onStartPreparing(IngredientButton& button) override;
    bool status_onBecomeAvailable(IngredientButton& button) override;
    bool status_onDecay(IngredientButton& button) override;
    bool status_onDeactivate(IngredientButton& button) override;
    bool status_onDisplayStockChange(Object& source) override;
    void status_onWorkStart(Object& source) override;
    void status_onWorkFinish(IngredientButton& button, bool success) override;
    void status_onPatientEntered(Station& station) override;
    void status_onPatientLeft(Station& station) override;

private:
    /// The current state's field with that suffix.
    template <class T>
    T setting(std::string_view suffix, T fallback) const;
    void showLook(const Object* source, double duration);
    void playSound(SpriteExt& on);

    Status startState = Status::Inactive;
    Status current = Status::Inactive;
    std::string basePrefix;
    std::string start_base;
};

constexpr auto enumNames(StatusObject::Status) {
    return std::array{"prepare",  "ready",     "decay",      "inactive",       "stockEmpty", "stocked",
                      "maxStock", "workstart", "workfinish", "patientEntered", "patientLeft"};
}

}  // namespace cw
