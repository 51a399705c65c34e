#pragma once

#include "platform/scene/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace zorbel {

/// A callback without arguments. May be empty.
using Action = std::function<void()>;

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Removes every handler of this owner, lambdas included.
    void RemoveAll(const Object* owner);
    void Clear();
    bool HasHandlers() const;

protected:
    /// The bytes of a function or method pointer; zero for a lambda.
    using Key = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    static Key KeyOf(Pointer pointer) {
        Key key{};
        std::memcpy(key.data(), &pointer, sizeof pointer);
        return key;
    }

    void AddHandler(const Object* owner, Key key, std::function<void(void*)> call);
    void RemoveHandler(const Object* owner, Key key);
    void CallHandlers(void* arguments) const;

private:
    struct Handler;
    std::vector<std::shared_ptr<Handler>> handlers;
};

/// Announces something to its handlers, in the order in which they were added. A handler ends with its owner.
/// While it is being raised, handlers may be added (they wait for the next time) and removed (they are skipped).
template <class... Args>
class Event : public EventBase {
public:
    template <class Self, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Add(Self* owner, Method method) {
        Bind(owner, KeyOf(method), [owner, method](const Args&... args) { (owner->*method)(args...); });
    }
    /// With a null owner the handler stays until `Clear`.
    void Add(const Object* owner, std::function<void(Args...)> handler) { Bind(owner, {}, std::move(handler)); }
    void Add(void (*function)(Args...)) { Bind(nullptr, KeyOf(function), function); }

    /// Removes the handler once, if it is there.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveHandler(owner, KeyOf(method));
    }
    void Remove(void (*function)(Args...)) { RemoveHandler(nullptr, KeyOf(function)); }

    /// Adds the handler so that it is there exactly once.
    template <class Self, class Method>
    void AddOnce(Self* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        CallHandlers(&arguments);
    }

private:
    template <class Callable>
    void Bind(const Object* owner, Key key, Callable callable) {
        AddHandler(owner, key, [callable = std::move(callable)](void* arguments) {
            std::apply(callable, *static_cast<std::tuple<Args&...>*>(arguments));
        });
    }
};

} // namespace zorbel
