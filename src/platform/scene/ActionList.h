#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The calls that a template has wired to an event. Each is written `[Object:]Component.Method[(arguments)]`, or
/// `Object:SetActive(true)`; without an object, the nearest such component is meant.
class WiredCalls {
public:
    void Read(const Value& value);
    void Relink(const CopyMap& copies);
    /// A call that has no arguments of its own takes as many of these as it needs.
    void Run(std::span<const Value> arguments) const;
    bool IsEmpty() const { return calls.empty(); }

private:
    struct Call {
        Ref<Object> target;
        const ActionTable::Method* method = nullptr;
        std::string builtIn;
        std::vector<Value> arguments;
    };

    static Call Parse(const Value& text);
    static void Run(const Call& call, std::span<const Value> arguments);

    std::vector<Call> calls;
};

/// An event that templates can wire as a field: `onClick: LifeShop.Close`, or a list of such calls. The wired calls
/// run first, then the handlers that code has added. A copy takes over only the wired ones.
template <class... Args>
class ActionList : public Event<Args...> {
public:
    ActionList() = default;
    ActionList(const ActionList& other) : Event<Args...>(), wired(other.wired) {}
    ActionList& operator=(const ActionList& other) {
        wired = other.wired;
        return *this;
    }

    void Raise(Args... args) const {
        if (!wired.IsEmpty())
            wired.Run(std::array<Value, sizeof...(Args)>{AsArgument(args)...});
        Event<Args...>::Raise(args...);
    }

    WiredCalls wired;

private:
    template <class T>
    static Value AsArgument([[maybe_unused]] const T& argument) {
        if constexpr (requires { &Codec<T>::Write; })
            return ToValue(argument);
        else
            return {};
    }
};

template <class... Args>
struct Codec<ActionList<Args...>> {
    static void ReadInto(ActionList<Args...>& list, const Value& value) { list.wired.Read(value); }
    static void Relink(ActionList<Args...>& list, const CopyMap& copies) { list.wired.Relink(copies); }
};

} // namespace zorbel
