/*
 * Gives data access to an object by field name, through accessors its class lists or else through
 * extraFields. Reading looks in extraFields first, while writing tries the setter first.
 * copySetupTable sends a description's string keys through setField, so setters see them. An
 * object without a class keeps every key it is given in extraFields.
 */
#include "core/TesselObject.h"

#include <fmt/core.h>

#include "core/Class.h"
#include "core/Fault.h"

namespace cw {

TesselObject::~TesselObject() = default;

void TesselObject::init(const Table&) {}

std::string TesselObject::toString() const {
    return std::string(className());
}

std::string_view TesselObject::className() const {
    return ownClass ? std::string_view(ownClass->className) : "TesselObject";
}

// Without a class this is false for every name, even the one className falls back to.
bool TesselObject::derivesFrom(std::string_view name) const {
    return ownClass && ownClass->forEachMetatable([name](const Class& each) { return each.className == name; });
}

Value TesselObject::getField(std::string_view key) const {
    if (extraFields.has(key)) return extraFields[key];
    if (key == "className") return className();
    const Class::Accessors* accessors = ownClass ? ownClass->findAccessors(key) : nullptr;
    // A field with a setter alone reads as absent.
    return accessors && accessors->getter ? accessors->getter(*this) : Value();
}

void TesselObject::setField(std::string_view key, const Value& value) {
    const Class::Accessors* accessors = ownClass ? ownClass->findAccessors(key) : nullptr;
    // A field with only a getter is stored as an extra, which then hides the getter.
    if (!accessors || !accessors->setter) {
        if (ownClass) ownClass->checkUnboundAssignment(*this, key, value);
        extraFields.set(key, value);
        return;
    }
    try {
        accessors->setter(*this, value);
    } catch (const Fault& cause) {
        // Names the object and key; a nested object's fault gains one such prefix per level.
        throw Fault(fmt::format("{}.{}: {}", toString(), key, cause.what()));
    }
}

bool TesselObject::isBuildingKey(std::string_view key) {
    return key == "class" || key == "className" || key == "super" || key == "skipKeys";
}

void TesselObject::copySetupTable(const Table& desc) {
    // Held as a copy, so fields set during the loop can't change which keys are skipped.
    const Value ownSkipKeys = getField("skipKeys");
    const Value& descSkipKeys = desc["skipKeys"];
    const auto isSkipped = [&](std::string_view key) {
        return isBuildingKey(key) || ownSkipKeys[key].isTrue() || descSkipKeys[key].isTrue();
    };
    desc.forEach([&](const Value& key, const Value& value) {
        if (!key.isString()) {
            extraFields.set(key, value);
        } else if (!isSkipped(key.string())) {
            setField(key.string(), value);
        }
    });
}

}  // namespace cw
