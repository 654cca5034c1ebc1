#pragma once

#include "engine/nodes/GameNode.h"

namespace cw {

class Tray;

/// Shows a tray that is not empty on the hand of the character whose child it is.
class CarriedTray : public GameNode {
public:
    explicit CarriedTray(Tray& shown);

protected:
    void tick(double ms) override;
    void draw(Canvas& canvas) const override;

private:
    Handle<Tray> tray;
};

}  // namespace cw
