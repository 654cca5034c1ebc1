#include "core/ClassRegistry.h"
#include "game/events/AnimationsEvent.h"
#include "game/events/DeliverEvent.h"
#include "game/events/FixEvent.h"
#include "game/events/HiddenObjectEvent.h"
#include "game/events/KeepItUpEvent.h"
#include "game/events/PackageDeliveryEvent.h"

namespace cw {

void registerEventClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<Event>("Event", "GameNode");
    classes.deriveTesselClass<AnimationsEvent>("AnimationsEvent", "Event");
    classes.deriveTesselClass<DeliverEvent>("DeliverEvent", "Event");
    classes.deriveTesselClass<FixEvent>("FixEvent", "Event");
    classes.deriveTesselClass<HiddenObjectEvent>("HiddenObjectEvent", "Event");
    classes.deriveTesselClass<KeepItUpEvent>("KeepItUpEvent", "Event");
    classes.deriveTesselClass<PackageDeliveryEvent>("PackageDeliveryEvent", "Event");

    classes.deriveTesselClass<EventObject>("EventObject", "Object");
    classes.deriveTesselClass<FixableObject>("FixableObject", "EventObject");
    classes.deriveTesselClass<ClickFixableObject>("ClickFixableObject", "EventObject");
    classes.deriveTesselClass<HiddenObject>("HiddenObject", "Object");
    classes.deriveTesselClass<DeliverObject>("DeliverObject", "Object");
    classes.deriveTesselClass<DeliverButton>("DeliverButton", "IngredientButton");
}

}  // namespace cw
