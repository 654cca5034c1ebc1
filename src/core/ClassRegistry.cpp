#include "core/ClassRegistry.h"

#include <fmt/core.h>

namespace cw {
namespace {

int depthOf(const Class& derived) {
    return derived.super ? depthOf(*derived.super) + 1 : 0;
}

}  // namespace

ClassRegistry::ClassRegistry(Log& output) : log(output) {
    Class& root = classes.try_emplace("TesselObject", *this).first->second;
    root.className = "TesselObject";
    root.isEngineClass = true;
    root.isInstance = [](const TesselObject&) { return true; };
}

Class& ClassRegistry::enter(std::string_view name, std::string_view baseName) {
    require(!name.empty(), "You need to provide a class name");
    if (name == baseName) throw Fault(fmt::format("{} == {}", name, baseName));
    const Class* base = getClass(baseName);
    if (!base) throw Fault(fmt::format("Could not find the 'super' table: {} (base: {})", baseName, name));

    Class& derived = classes.try_emplace(std::string(name), *this).first->second;
    derived.className = name;
    derived.super = base;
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

void ClassRegistry::adopt(TesselObject& object) {
    const Class*& nearest = classByType[typeid(object)];
    if (!nearest) {
        for (const auto& [name, candidate] : classes) {
            if (candidate.isInstance(object) && (!nearest || depthOf(candidate) > depthOf(*nearest)))
                nearest = &candidate;
        }
    }
    object.ownClass = nearest;
}

}  // namespace cw
