#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/TesselObject.h"

namespace cw {

class ClassRegistry;

/// What is known of a class at run time: its name, its base and the keys that data may read and set.
class Class {
public:
    using Getter = std::function<Value(const TesselObject&)>;
    using Setter = std::function<void(TesselObject&, const Value&)>;
    struct Accessors {
        Getter getter;
        Setter setter;
        bool isForbidden = false;
    };

    explicit Class(const ClassRegistry& owner) : registry(owner) {}

    void setAccessors(std::string_view key, Getter getter, Setter setter);
    void setGetter(std::string_view key, Getter getter);
    void setSetter(std::string_view key, Setter setter);
    /// Marks a key that must never be assigned; beta builds enforce it.
    void forbid(std::string_view key);
    /// Lists a key that the class reads from its description or its extra fields without a member of its own.
    void declareRead(std::string_view key) { readKeys.emplace(key); }

    /// The accessors of the nearest class that lists the key, or null.
    const Accessors* findAccessors(std::string_view key) const;
    /// Whether this class or a base lists the key, as a member or as one that it reads.
    bool knows(std::string_view key) const;
    /// In beta builds, complains about setting a key that is read-only or forbidden.
    void checkUnboundAssignment(const TesselObject& object, std::string_view key, const Value& value) const;

    /// Visits this class and then each base, and gives the first result that counts as true.
    template <class Visit>
    auto forEachMetatable(Visit&& visit) const -> decltype(visit(*this)) {
        for (const Class* each = this; each; each = each->super) {
            if (auto result = visit(*each)) return result;
        }
        return {};
    }

    std::string className;
    const Class* super = nullptr;
    /// Registered by the engine rather than by the game.
    bool isEngineClass = false;
    /// Null for a class that cannot be built from a description.
    std::unique_ptr<TesselObject> (*construct)() = nullptr;
    bool (*isInstance)(const TesselObject&) = nullptr;
    /// Throw and catch a pointer to the C++ class, which tells whether one class derives from another.
    void (*throwPointer)() = nullptr;
    bool (*catchesPointer)(void (*thrower)()) = nullptr;

private:
    const ClassRegistry& registry;
    std::map<std::string, Accessors, std::less<>> accessors;
    std::set<std::string, std::less<>> readKeys;
};

}  // namespace cw
