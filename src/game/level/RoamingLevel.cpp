#include "game/level/RoamingLevel.h"

#include "core/ClassInfo.h"

namespace cw {

void RoamingLevel::describe(ClassInfo<RoamingLevel>& info) {
    // The stroll through the room, its way signs, and who checks the kit in the ambulance.
    info.reads({"strollArea", "strollStart", "signs", "kitChecker"});
    // Every level's description has them, but no shift runs here.
    info.ignores({"introductions", "productTreatment"});
}

}  // namespace cw
