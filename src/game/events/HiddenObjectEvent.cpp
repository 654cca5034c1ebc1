#include "game/events/HiddenObjectEvent.h"

namespace cw {

void HiddenObjectEvent::onItemShown(EventItem& item) {
    // Lighting up under the pointer would give it away.
    item.obj->doHighlight = false;
    item.obj->handlers.onClick = [this, &item] {
        itemDone(item);
        item.obj->playSample(item.obj->workSoundId);
    };
}

}  // namespace cw
