/*
 * Picks the listeners out of a sender's status objects; an empty handle drops out, since
 * dynamic_cast of null gives null.
 */
#include "game/objects/StatusListener.h"

#include "game/objects/Object.h"

namespace cw {

std::vector<StatusListener*> StatusListener::of(const Object& sender) {
    std::vector<StatusListener*> listeners;
    for (const Handle<Object>& status : sender.statusObjects) {
        if (auto* listener = dynamic_cast<StatusListener*>(status.get())) listeners.push_back(listener);
    }
    return listeners;
}

}  // namespace cw
