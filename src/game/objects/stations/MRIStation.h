#pragma once

#include "game/objects/stations/WorkStation.h"

namespace cw {

/// Slides its patient into the scanner and out again during a treatment's timed phase.
class MRIStation : public WorkStation {
public:
    void onCureStart(double durationMs) override;
    void onCureFinish() override;

private:
    /// Where the patient lay before the slide.
    std::optional<double> patientX;
};

}  // namespace cw
