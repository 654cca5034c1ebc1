#pragma once

#include <concepts>
#include <memory>

namespace cw {

/// The base of whatever a `Handle` can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True from the moment the object is dropped, which can be a while before its memory goes.
    bool isDeleted() const { return !*alive; }

protected:
    ~Tracked() { markDeleted(); }
    void markDeleted() { *alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A weak reference: it reads as null once its object has been dropped.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : object(target), alive(target ? static_cast<const Tracked*>(target)->alive : nullptr) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Handle(const Handle<Derived>& other)
        : Handle(other.get()) {}

    T* get() const { return alive && *alive ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Tells objects apart even after they are gone.
    const void* identity() const { return alive.get(); }

    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return !get(); }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace cw
