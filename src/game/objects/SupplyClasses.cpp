#include "game/objects/SupplyClasses.h"

#include "core/ClassRegistry.h"
#include "game/objects/Cooker.h"
#include "game/objects/InstantIngredientButton.h"
#include "game/objects/Mouse.h"
#include "game/objects/Shelf.h"
#include "game/objects/StatusTimers.h"
#include "game/objects/TapButton.h"

namespace cw {

void registerSupplyClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<IngredientButton>("IngredientButton", "Object");
    classes.deriveTesselClass<InstantIngredientButton>("InstantIngredientButton", "IngredientButton");
    classes.deriveTesselClass<Shelf>("Shelf", "IngredientButton");
    classes.deriveTesselClass<TapButton>("TapButton", "IngredientButton");
    classes.deriveTesselClass<StatusObject>("StatusObject", "Object");
    classes.deriveTesselClass<Cooker>("Cooker", "StatusObject");
    classes.deriveTesselClass<CookerTimer>("CookerTimer", "StatusObject");
    classes.deriveTesselClass<ChangerTimer>("ChangerTimer", "CookerTimer");
    classes.deriveTesselClass<ChangerWheel>("ChangerWheel", "StatusObject");
    classes.deriveTesselClass<Mouse>("Mouse", "Object");
}

}  // namespace cw
