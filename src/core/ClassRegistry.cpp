/*
 * Holds the tree of registered classes and uses it to build objects by name, to find the class of
 * an object made in C++, and to check the tree against the real C++ inheritance. Registration
 * starts from the root made in the constructor and must enter a base before the classes below it.
 * Other lookups follow the super pointers set then, while adopt keeps its answers in a cache by
 * C++ type.
 */
#include "core/ClassRegistry.h"

#include <fmt/core.h>

namespace cw {
namespace {

// Counts the steps up to the root, which has depth 0; adopt compares these depths.
int depthOf(const Class& derived) {
    return derived.super ? depthOf(*derived.super) + 1 : 0;
}

}  // namespace

ClassRegistry::ClassRegistry(Log& output) : log(output) {
    Class& root = classes.try_emplace("TesselObject", *this).first->second;
    root.className = "TesselObject";
    root.isEngineClass = true;
    root.isInstance = [](const TesselObject&) { return true; };
    registeredTypes[typeid(TesselObject)] = &root;
}

Class& ClassRegistry::enter(std::string_view name, std::type_index type, std::type_index baseType) {
    require(!name.empty(), "You need to provide a class name");
    const auto base = registeredTypes.find(baseType);
    if (base == registeredTypes.end()) throw Fault(fmt::format("The base of {} is not registered", name));

    // The addresses of map entries stay valid as more are added, so super and registeredTypes can
    // point straight at them.
    Class& derived = classes.try_emplace(std::string(name), *this).first->second;
    derived.className = name;
    derived.super = base->second;
    registeredTypes[type] = &derived;
    // The new class may be a nearer match for a type that adopt has already looked up.
    classByType.clear();
    return derived;
}

void ClassRegistry::closeEngineClasses() {
    for (auto& [name, registered] : classes) registered.isEngineClass = true;
}

const Class* ClassRegistry::getClass(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : &found->second;
}

std::string ClassRegistry::getTopMostQuarnClassName(const Value& name) const {
    if (!name.isString()) return "";
    const Class* start = getClass(name.string());
    if (!start) throw Fault(fmt::format("Could not find parent class of {0} (for {0})", name.string()));
    // The walk cannot come back empty, since the root is marked as an engine class from the start.
    // A game class below an engine class gives the latter's name; an engine class gives its own.
    return start->forEachMetatable([](const Class& each) { return each.isEngineClass ? &each : nullptr; })->className;
}

std::unique_ptr<TesselObject> ClassRegistry::constructObject(std::string_view name) const {
    const Class* found = getClass(name);
    if (!found) throw Fault(fmt::format("Unknown class '{}'", name));
    if (!found->construct) failMisplaced(name);
    std::unique_ptr<TesselObject> object = found->construct();
    object->ownClass = found;
    return object;
}

void ClassRegistry::failMisplaced(std::string_view name) {
    throw Fault(fmt::format("An object of class '{}' cannot be built here", name));
}

std::vector<std::string> ClassRegistry::misplacedClasses() const {
    std::vector<std::string> found;
    for (const auto& [name, derived] : classes) {
        if (!derived.throwPointer) continue;
        for (const auto& [otherName, other] : classes) {
            // A handler for a pointer to a base also catches a pointer to a derived class, so
            // throwing one class's pointer at the other's handler tests their C++ relation without
            // needing an object of either.
            const bool isBase =
                &other != &derived && other.catchesPointer && other.catchesPointer(derived.throwPointer);
            // If C derives from B and B from A, but C is registered below A, then B catches C's
            // pointer yet is missing from the chain C, A, root, and C is reported.
            if (isBase && !derived.forEachMetatable([&](const Class& each) { return &each == &other; })) {
                found.push_back(fmt::format("{} derives from {} but is registered below {}", name, otherName,
                                            derived.super->className));
            }
        }
    }
    return found;
}

std::vector<std::string> ClassRegistry::classesBelow(std::string_view baseName) const {
    const Class* base = getClass(baseName);
    std::vector<std::string> found;
    for (const auto& [name, each] : classes) {
        if (base && &each != base && each.forEachMetatable([&](const Class& above) { return &above == base; }))
            found.push_back(name);
    }
    return found;
}

void ClassRegistry::adopt(TesselObject& object) {
    // A reference into the cache, so the search below fills the entry for this type and runs once
    // until the next registration.
    const Class*& nearest = classByType[typeid(object)];
    if (!nearest) {
        for (const auto& [name, candidate] : classes) {
            // The root accepts every object, so something is always found. On equal depth the
            // first in name order stays.
            if (candidate.isInstance(object) && (!nearest || depthOf(candidate) > depthOf(*nearest)))
                nearest = &candidate;
        }
    }
    object.ownClass = nearest;
}

}  // namespace cw
