#pragma once

#include "game/objects/Station.h"

namespace cw {

/// A click has the heroine sit down on it, and keep still until she gets up.
class Toilet : public Station {
public:
    Toilet() { clickable = true; }
    bool onClick() override;

protected:
    void onLeave(Character& character) override;
};

/// A click opens or shuts it.
class ToiletDoor : public Object {
public:
    ToiletDoor() { clickable = true; }
    bool onClick() override;
};

}  // namespace cw
