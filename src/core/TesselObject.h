#pragma once

#include <string>
#include <string_view>

#include "core/Handle.h"
#include "core/Table.h"

namespace cw {

class Class;
template <class T>
class ClassInfo;

/// The base of everything that is built from a description or reached by expression text.
///
/// A class has ordinary typed members and lists those that data may touch, once, in
/// `static void describe(ClassInfo<T>&)`. Keys that no class lists are kept in `extraFields`.
class TesselObject : public Tracked {
public:
    virtual ~TesselObject();

    /// Runs once the description's fields are on the object. An override calls its base's first.
    virtual void init(const Table& desc);
    virtual std::string toString() const;

    /// Null until a `ClassRegistry` has made or adopted the object.
    const Class* getClass() const { return ownClass; }
    std::string_view className() const;
    bool derivesFrom(std::string_view name) const;

    /// A field or, as a function that takes the object first, a method. Absent when there is none.
    Value getField(std::string_view key) const;
    void setField(std::string_view key, const Value& value);
    /// Sets every field of the description but the building keys and those in a `skipKeys` set.
    void copySetupTable(const Table& desc);
    /// `class`, `className`, `super` and `skipKeys`: read in building any class, never set on the object.
    static bool isBuildingKey(std::string_view key);

    Table extraFields;

private:
    friend class ClassRegistry;

    const Class* ownClass = nullptr;
};

}  // namespace cw
