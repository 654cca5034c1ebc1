/*
 * Ties the names of the supply classes to their C++ types and gives each its base class, in a
 * single call that keeps no state of its own.
 */
#include "game/objects/SupplyClasses.h"

#include "core/ClassRegistry.h"
#include "game/objects/Cooker.h"
#include "game/objects/InstantIngredientButton.h"
#include "game/objects/Mouse.h"
#include "game/objects/Shelf.h"
#include "game/objects/StatusTimers.h"
#include "game/objects/TapButton.h"

namespace cw {

// A base is registered before the classes that derive from it: `StatusObject` precedes
// `CookerTimer`, which precedes `ChangerTimer`. A new class belongs below its base.
void registerSupplyClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<IngredientButton, Object>("IngredientButton");
    classes.deriveTesselClass<InstantIngredientButton, IngredientButton>("InstantIngredientButton");
    classes.deriveTesselClass<Shelf, IngredientButton>("Shelf");
    classes.deriveTesselClass<TapButton, IngredientButton>("TapButton");
    classes.deriveTesselClass<StatusObject, Object>("StatusObject");
    classes.deriveTesselClass<Cooker, StatusObject>("Cooker");
    classes.deriveTesselClass<CookerTimer, StatusObject>("CookerTimer");
    classes.deriveTesselClass<ChangerTimer, CookerTimer>("ChangerTimer");
    classes.deriveTesselClass<ChangerWheel, StatusObject>("ChangerWheel");
    classes.deriveTesselClass<Mouse, Object>("Mouse");
}

}  // namespace cw
