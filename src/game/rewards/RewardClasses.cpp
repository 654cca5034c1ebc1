/*
 * Registers `TrophyObject` with its base given by name, not by type.
 */
#include "game/rewards/RewardClasses.h"

#include "core/ClassRegistry.h"
#include "game/rewards/TrophyObject.h"

namespace cw {

void registerRewardClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<TrophyObject>("TrophyObject", "GameNode");
}

}  // namespace cw
