#pragma once

#include "game/objects/Station.h"

namespace cw {

/// A waiting place on wheels. During a shift it waits at the ambulance, rolls to where the layout has put it with each
/// patient, and rolls back once they are off. The patient can be sent on from the first moment.
class Gurney : public Station {
public:
    static void describe(ClassInfo<Gurney>& info);
    void init(const Table& desc) override;

protected:
    void onPlace(Character& character) override;
    void onLeave(Character& character) override;
    void tick(double ms) override;

private:
    void rollTo(double fraction);

    /// Where it comes from, and how small it looks there.
    Vec2 ambulancePos;
    double ambulanceScale = 0.6;

    Vec2 bayPos;
    /// From 0 in its bay to 1 at the ambulance.
    double away = 0;
    /// It stands still for this long yet, while somebody climbs off.
    double restMs = 0;
    Vec2 occupantsOwnScale{1, 1};
};

}  // namespace cw
