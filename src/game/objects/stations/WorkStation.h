#pragma once

#include "game/objects/Station.h"

namespace cw {

/// A station at which patients are treated. It takes clicks unless its description says otherwise.
class WorkStation : public Station {
public:
    WorkStation() { clickable = true; }
};

}  // namespace cw
