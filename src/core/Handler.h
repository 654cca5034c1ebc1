#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace cw {

template <class Signature>
class Handler;

/// A slot for a callback. It is cheap to copy, so a handler can be saved and put back, and the slot may be replaced
/// or destroyed by the very callback it is running. Calling an empty slot gives the result type's default.
template <class Result, class... Args>
class Handler<Result(Args...)> {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}
    template <class Callback>
    requires(!std::same_as<Callback, Handler> && std::invocable<Callback&, Args...>) Handler(Callback callback)
        : function(std::make_shared<const Function>(std::move(callback))) {}

    explicit operator bool() const { return function != nullptr; }

    Result operator()(Args... args) const {
        const auto running = function;
        return running ? (*running)(std::forward<Args>(args)...) : Result();
    }

private:
    using Function = std::function<Result(Args...)>;
    std::shared_ptr<const Function> function;
};

}  // namespace cw
