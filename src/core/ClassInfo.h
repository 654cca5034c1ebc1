#pragma once

#include <string>
#include <utility>

#include "core/Class.h"
#include "core/Convert.h"

namespace cw {

/// Handed to a class's `describe` to list what data may touch. Convert.h has the member types it understands.
template <class T>
class ClassInfo {
public:
    explicit ClassInfo(Class& described) : target(described) {}

    template <class Member, class Owner>
    void field(std::string_view key, Member Owner::*member) {
        target.setAccessors(
            key, [member](const TesselObject& self) { return toValue(cast(self).*member); },
            [member](TesselObject& self, const Value& value) { cast(self).*member = fromValue<Member>(value); });
    }

    /// A member of a member, for classes that are made of parts.
    template <class Part, class Owner, class Member>
    void field(std::string_view key, Part Owner::*part, Member Part::*member) {
        property(
            key, [=](const T& self) { return self.*part.*member; },
            [=](T& self, Member value) { self.*part.*member = std::move(value); });
    }

    /// The keys `prefix`1 to `prefix``count` as the places of a vector, which grows to the highest one set.
    template <class Item, class Owner>
    void numberedFields(std::string_view prefix, std::size_t count, std::vector<Item> Owner::*member) {
        for (std::size_t i = 0; i < count; ++i) {
            property(
                std::string(prefix) + std::to_string(i + 1),
                [=](const T& self) {
                    return i < (self.*member).size() ? std::optional((self.*member)[i]) : std::nullopt;
                },
                [=](T& self, std::optional<Item> item) {
                    if ((self.*member).size() <= i) (self.*member).resize(i + 1);
                    (self.*member)[i] = std::move(item).value_or(Item());
                });
        }
    }

    /// A key with code behind it: member functions or lambdas. The setter takes the type that the getter gives.
    template <class Get, class Set>
    void property(std::string_view key, Get get, Set set) {
        using Type = std::remove_cvref_t<std::invoke_result_t<Get, const T&>>;
        property(key, get);
        target.setSetter(key, [set](TesselObject& self, const Value& value) {
            std::invoke(set, cast(self), fromValue<Type>(value));
        });
    }

    /// A read-only key.
    template <class Get>
    void property(std::string_view key, Get get) {
        target.setGetter(key, [get](const TesselObject& self) { return toValue(std::invoke(get, cast(self))); });
    }

    /// A member function that expression text and `CallTask` may call. Missing arguments are absent; extra ones are
    /// dropped.
    template <class Result, class Owner, class... Args>
    void method(std::string_view key, Result (Owner::*function)(Args...)) {
        bindMethod<Result, std::remove_cvref_t<Args>...>(key, function, std::index_sequence_for<Args...>());
    }
    template <class Result, class Owner, class... Args>
    void method(std::string_view key, Result (Owner::*function)(Args...) const) {
        bindMethod<Result, std::remove_cvref_t<Args>...>(key, function, std::index_sequence_for<Args...>());
    }

    void forbid(std::string_view key) { target.forbid(key); }

    /// Keys that the class reads untyped, from its description or its extra fields, so that data may set them.
    void reads(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) target.declareRead(key);
    }
    /// Keys that data may hold for the class and that it leaves unread on purpose.
    void ignores(std::initializer_list<std::string_view> keys) { reads(keys); }
    /// Each of `prefixes` followed by each of `suffixes`: "work" and "Duration" give `workDuration`.
    template <class Prefixes, class Suffixes>
    void reads(const Prefixes& prefixes, const Suffixes& suffixes) {
        for (const auto& prefix : prefixes) {
            for (const auto& suffix : suffixes) target.declareRead(std::string(prefix) + std::string(suffix));
        }
    }

private:
    static T& cast(TesselObject& object) { return static_cast<T&>(object); }
    static const T& cast(const TesselObject& object) { return static_cast<const T&>(object); }
    static const Value& argument(Arguments arguments, std::size_t i) {
        return i < arguments.size() ? arguments[i] : Value::absent();
    }

    template <class Result, class... Args, class Method, std::size_t... i>
    void bindMethod(std::string_view key, Method function, std::index_sequence<i...>) {
        Value callable = Value::function([function](Arguments arguments) -> Value {
            T* self = argument(arguments, 0).template objectAs<T>();
            require(self, "A method was called without its object");
            if constexpr (std::is_void_v<Result>) {
                (self->*function)(fromValue<Args>(argument(arguments, i + 1))...);
                return {};
            } else {
                return toValue((self->*function)(fromValue<Args>(argument(arguments, i + 1))...));
            }
        });
        target.setGetter(key, [callable = std::move(callable)](const TesselObject&) { return callable; });
    }

    Class& target;
};

}  // namespace cw
