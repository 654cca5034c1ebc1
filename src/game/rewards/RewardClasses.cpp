#include "game/rewards/RewardClasses.h"

#include "core/ClassRegistry.h"
#include "game/rewards/DiamondScene.h"
#include "game/rewards/ShopScene.h"
#include "game/rewards/TrophyObject.h"
#include "game/rewards/TrophyScene.h"

namespace cw {

void registerRewardClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<ShopScene>("ShopScene", "Scene");
    classes.deriveTesselClass<DiamondScene>("DiamondScene", "RoamingScene");
    classes.deriveTesselClass<TrophyScene>("TrophyScene", "LevelScene");
    classes.deriveTesselClass<TrophyObject>("TrophyObject", "GameNode");
}

}  // namespace cw
