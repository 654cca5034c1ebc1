/*
 * Gives the event kinds, and the objects that they work with, a name and a parent in the class
 * registry. Each name equals that of the C++ class.
 */
#include "core/ClassRegistry.h"
#include "game/events/AnimationsEvent.h"
#include "game/events/DeliverEvent.h"
#include "game/events/FixEvent.h"
#include "game/events/HiddenObjectEvent.h"
#include "game/events/KeepItUpEvent.h"
#include "game/events/PackageDeliveryEvent.h"

namespace cw {

// Parents are registered ahead of the classes that name them, so a new kind of event belongs below
// `Event`.
void registerEventClasses(ClassRegistry& classes) {
    classes.deriveTesselClass<Event, GameNode>("Event");
    classes.deriveTesselClass<AnimationsEvent, Event>("AnimationsEvent");
    classes.deriveTesselClass<DeliverEvent, Event>("DeliverEvent");
    classes.deriveTesselClass<FixEvent, Event>("FixEvent");
    classes.deriveTesselClass<HiddenObjectEvent, Event>("HiddenObjectEvent");
    classes.deriveTesselClass<KeepItUpEvent, Event>("KeepItUpEvent");
    classes.deriveTesselClass<PackageDeliveryEvent, Event>("PackageDeliveryEvent");

    // `EventObject` has to stay above the two fixable classes, which name it as their parent.
    classes.deriveTesselClass<EventObject, Object>("EventObject");
    classes.deriveTesselClass<FixableObject, EventObject>("FixableObject");
    classes.deriveTesselClass<ClickFixableObject, EventObject>("ClickFixableObject");
    classes.deriveTesselClass<HiddenObject, Object>("HiddenObject");
    classes.deriveTesselClass<DeliverObject, Object>("DeliverObject");
    classes.deriveTesselClass<DeliverButton, IngredientButton>("DeliverButton");
}

}  // namespace cw
