#include "game/events/HiddenObjectEvent.h"

namespace cw {

void HiddenObjectEvent::onItemsGathered() {
    // Set before the objects are preserved, the handler is what they keep after the event.
    for (const auto& item : items()) {
        if (item->obj) installClick(*item);
    }
}

void HiddenObjectEvent::onItemShown(EventItem& item) {
    // Lighting up under the pointer would give it away.
    item.obj->doHighlight = false;
    installClick(item);
}

void HiddenObjectEvent::installClick(EventItem& item) {
    // The object keeps the handler after the event, so it holds the event weakly; the item goes with the event.
    item.obj->handlers.onClick = [self = Handle(*this), &item] {
        if (!self || !self->hasStarted() || !item.obj->visible) return;
        self->itemDone(item);
        item.obj->playSample(item.obj->workSoundId.value_or(""));
    };
}

}  // namespace cw
