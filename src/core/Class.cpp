/*
 * Keeps the accessors that one class lists under each key, and answers questions about a key by
 * walking from the class up through its bases. Registration fills an entry piece by piece. Lookups
 * return a pointer into the map of the nearest class that has the key.
 */
#include "core/Class.h"

#include <fmt/core.h>

#include "core/ClassRegistry.h"
#include "core/Log.h"

namespace cw {

void Class::setAccessors(std::string_view key, Getter getter, Setter setter) {
    setGetter(key, std::move(getter));
    setSetter(key, std::move(setter));
}

// Only the getter is replaced: a setter or a forbidden mark already stored under the key stays.
void Class::setGetter(std::string_view key, Getter getter) {
    accessors[std::string(key)].getter = std::move(getter);
}

void Class::setSetter(std::string_view key, Setter setter) {
    accessors[std::string(key)].setter = std::move(setter);
}

void Class::forbid(std::string_view key) {
    accessors[std::string(key)].isForbidden = true;
}

// The nearest entry hides those of the bases as a whole, so a class that lists only a getter also
// hides a base's setter.
const Class::Accessors* Class::findAccessors(std::string_view key) const {
    return forEachMetatable([key](const Class& each) {
        const auto found = each.accessors.find(key);
        return found == each.accessors.end() ? nullptr : &found->second;
    });
}

bool Class::knows(std::string_view key) const {
    return findAccessors(key) || forEachMetatable([key](const Class& each) { return each.readKeys.contains(key); });
}

// The entry's setter is not examined here, so the caller must already know that there is none to
// use.
void Class::checkUnboundAssignment(const TesselObject& object, std::string_view key, const Value& value) const {
    const Accessors* listed = registry.isBeta ? findAccessors(key) : nullptr;
    if (!listed) return;
    if (listed->isForbidden) {
        throw Fault(fmt::format("Forbidden to assign to the key '{}' (self = {} value = '{}", key, object.toString(),
                                value.toString()));
    }
    registry.log.warning(fmt::format(
        "Assigning the key '{}' to an object that has a getter but not a setter with that name. This is not allowed "
        "because it leads to unpredictable behavior.\nself = {}\nvalue = {}",
        key, object.toString(), value.toString()));
}

}  // namespace cw
