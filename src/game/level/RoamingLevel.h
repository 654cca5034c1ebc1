#pragma once

#include "game/level/BaseLevel.h"

namespace cw {

/// A room outside any shift, in which a story is told.
class RoamingLevel : public BaseLevel {
public:
    using BaseLevel::BaseLevel;
    static void describe(ClassInfo<RoamingLevel>& info);
};

}  // namespace cw
