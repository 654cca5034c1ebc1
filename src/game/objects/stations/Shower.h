#pragma once

#include "game/objects/stations/WorkStation.h"

namespace cw {

class ParticleEffect;

/// Runs and steams while somebody works at it or a patient showers. The steam rises from the sprite "shower_smoke".
class Shower : public WorkStation {
public:
    std::optional<bool> onWorkStart(WorkTask& task) override;
    void onWorkFinish(WorkTask& task) override;
    void onWorkCancel(WorkTask& task) override;
    void onTreatmentStart(WorkTask& task) override;
    void onTreatmentFinish() override { turnOff(); }
    void onCureStart(double) override { turnOn(); }
    void onCureFinish() override { turnOff(); }

private:
    void turnOn();
    void turnOff();

    Handle<ParticleEffect> steam;
};

}  // namespace cw
