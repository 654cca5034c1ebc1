#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/ClassInfo.h"

namespace cw {

class Log;

/// The classes that descriptions can name. It starts out with the root class "TesselObject".
class ClassRegistry {
public:
    explicit ClassRegistry(Log& output);
    ClassRegistry(const ClassRegistry&) = delete;

    /// Registers the C++ class `T` under a name, below `Base`: the nearest of its C++ bases that is registered, which
    /// must be so already. `misplacedClasses` finds a registration that passes over a nearer one. A name that is
    /// registered again keeps its class.
    template <class T, class Base>
    Class& deriveTesselClass(std::string_view name) {
        static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "A class is registered below a base");
        Class& derived = enter(name, typeid(T), typeid(Base));
        derived.isInstance = [](const TesselObject& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        derived.throwPointer = [] { throw static_cast<const T*>(nullptr); };
        derived.catchesPointer = [](void (*thrower)()) {
            try {
                thrower();
            } catch (const T*) {
                return true;
            } catch (...) {
            }
            return false;
        };
        if constexpr (std::is_default_constructible_v<T>) {
            derived.construct = []() -> std::unique_ptr<TesselObject> { return std::make_unique<T>(); };
        }
        if constexpr (requires(ClassInfo<T> & info) { T::describe(info); }) {
            ClassInfo<T> info(derived);
            T::describe(info);
        }
        return derived;
    }

    /// Marks all classes registered so far as the engine's; those that follow are the game's.
    void closeEngineClasses();

    const Class* getClass(std::string_view name) const;
    /// The name of the nearest engine class at or above the named class; "" for a name that is not a text.
    std::string getTopMostQuarnClassName(const Value& name) const;

    /// A blank object of the named class, before its description is copied. The class must derive from `T`.
    template <class T>
    std::unique_ptr<T> construct(std::string_view name) const {
        std::unique_ptr<TesselObject> object = constructObject(name);
        if (!dynamic_cast<T*>(object.get())) failMisplaced(name);
        return std::unique_ptr<T>(static_cast<T*>(object.release()));
    }

    /// Gives an object that was made in C++ the most derived registered class that it is an instance of.
    void adopt(TesselObject& object);
    /// One line for each class that derives in C++ from a registered class that is not among its registered bases.
    std::vector<std::string> misplacedClasses() const;
    /// The names of the classes registered below `baseName`, at any depth.
    std::vector<std::string> classesBelow(std::string_view baseName) const;

    Log& log;
    /// Beta builds check assignments to read-only and forbidden keys.
    bool isBeta = false;

private:
    Class& enter(std::string_view name, std::type_index type, std::type_index baseType);
    std::unique_ptr<TesselObject> constructObject(std::string_view name) const;
    [[noreturn]] static void failMisplaced(std::string_view name);

    std::map<std::string, Class, std::less<>> classes;
    std::map<std::type_index, const Class*> classByType;
    /// The class that each C++ type is registered as.
    std::map<std::type_index, Class*> registeredTypes;
};

}  // namespace cw
