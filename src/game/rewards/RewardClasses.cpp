#include "game/rewards/RewardClasses.h"

#include "core/ClassRegistry.h"
#include "game/rewards/ShopScene.h"

namespace cw {

void registerRewardClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<ShopScene>("ShopScene", "Scene");
}

}  // namespace cw
