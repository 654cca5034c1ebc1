#pragma once

#include "game/objects/stations/WorkStation.h"

namespace cw {

/// Anybody can be sent here to wait without losing hearts.
class DetourStation : public WorkStation {
public:
    bool acceptsMe(const Character&) const override { return true; }

protected:
    void onPlace(Character& character) override;
    void onLeave(Character& character) override;
};

}  // namespace cw
