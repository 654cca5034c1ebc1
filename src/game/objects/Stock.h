#pragma once

#include <optional>

#include "core/Geometry.h"

namespace cw {

/// What an object holds to hand out. `Object::setStock` changes the count and tells those who care.
struct Stock {
    bool isFull() const { return count >= maxStock; }

    bool usesStock = false;
    int count = 0;
    /// What the object shows; it lags behind `count` while an item is in flight.
    int displayed = 0;
    int maxStock = 0;
    /// While `restockActive` is set, the stock rises by one each time this many ms have passed.
    double restockInterval = 1000;
    bool restockActive = false;
    /// Where the restocker stands, if not on the object's `workPos`.
    std::optional<Vec2> restockPos;
    double timeRestocking = 0;
};

}  // namespace cw
