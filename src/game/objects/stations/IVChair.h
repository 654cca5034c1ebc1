#pragma once

#include "game/objects/stations/WorkStation.h"

namespace cw {

/// Its drip, the sprite `ivName`, plays `ivAnimation` during a treatment's timed phase.
class IVChair : public WorkStation {
public:
    static void describe(ClassInfo<IVChair>& info);

    void onCureStart(double durationMs) override;
    void onCureFinish() override;

private:
    std::string ivName;
    std::string ivAnimation = "blood";
};

}  // namespace cw
