#pragma once

#include "game/objects/StatusObject.h"

namespace cw {

/// A hand that makes one turn over a button's preparation, ready time and decay, a third for each.
class CookerTimer : public StatusObject {
public:
    void statusUpdate(Status status, Object* source, double duration) override;
    void status_onUpdateStatusFraction(IngredientButton& button, double fraction) override;
};

/// A hand that makes one turn over a button's `stages` and its `decayStage`.
class ChangerTimer : public CookerTimer {
public:
    void status_onUpdateStatusFraction(IngredientButton& button, double fraction) override;
};

/// A strip of frames that runs once over a button's `stages` and its `decayStage`.
class ChangerWheel : public StatusObject {
public:
    void statusUpdate(Status status, Object* source, double duration) override;
    void status_onUpdateStatusFraction(IngredientButton& button, double fraction) override;
};

}  // namespace cw
