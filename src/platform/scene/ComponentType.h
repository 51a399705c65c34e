#pragma once

#include "platform/core/Fields.h"
#include "platform/scene/SceneObject.h"

#include <functional>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Makes a component known to templates and copies. Goes into its .cpp file, for abstract bases with fields too.
/// The types that its `Ref` fields point to must be complete there.
#define COMPONENT(Type) COMPONENT_ORDERED(Type, 0)
/// The same for a type whose steps run before (negative) or after those of others.
#define COMPONENT_ORDERED(Type, order)                                                                                 \
    static const ::zorbel::ComponentType ZORBEL_JOIN(componentType, __LINE__)(#Type, order, std::type_identity<Type>())

/// Lists the methods that templates may wire to an `ActionList`: `ACTIONS(Close, Buy)`. None may be overloaded.
#define ACTIONS(...)                                                                                                   \
    friend struct ::zorbel::ActionAccess;                                                                              \
    template <class Self>                                                                                              \
    static void ListActions(::zorbel::ActionTable& table) {                                                            \
        ZORBEL_EXPAND(ZORBEL_ACTION(__VA_ARGS__))                                                                      \
    }

#define ZORBEL_JOIN(a, b) ZORBEL_JOIN_EXPANDED(a, b)
#define ZORBEL_JOIN_EXPANDED(a, b) a##b
#define ZORBEL_ACTION(method, ...)                                                                                     \
    table.Add(#method, &Self::method);                                                                                 \
    __VA_OPT__(ZORBEL_NEXT_ACTION ZORBEL_PARENTHESES(__VA_ARGS__))
#define ZORBEL_NEXT_ACTION() ZORBEL_ACTION
#define ZORBEL_PARENTHESES ()
#define ZORBEL_EXPAND(...) ZORBEL_EXPAND_8(ZORBEL_EXPAND_8(ZORBEL_EXPAND_8(ZORBEL_EXPAND_8(__VA_ARGS__))))
#define ZORBEL_EXPAND_8(...) ZORBEL_EXPAND_2(ZORBEL_EXPAND_2(ZORBEL_EXPAND_2(ZORBEL_EXPAND_2(__VA_ARGS__))))
#define ZORBEL_EXPAND_2(...) ZORBEL_EXPAND_1(ZORBEL_EXPAND_1(__VA_ARGS__))
#define ZORBEL_EXPAND_1(...) __VA_ARGS__

namespace zorbel {

/// The methods of one component type that can be called by name.
class ActionTable {
public:
    struct Method {
        std::string_view name;
        std::size_t argumentCount;
        std::function<void(Component&, std::span<const Value>)> call;
    };

    template <class Self, class Result, class... Args>
    void Add(std::string_view name, Result (Self::*method)(Args...)) {
        methods.push_back({name, sizeof...(Args), [method](Component& target, std::span<const Value> arguments) {
                               [&]<std::size_t... I>(std::index_sequence<I...>) {
                                   (dynamic_cast<Self&>(target).*
                                    method)(FromValue<std::decay_t<Args>>(arguments[I])...);
                               }(std::index_sequence_for<Args...>());
                           }});
    }

    std::vector<Method> methods;
};

struct ActionAccess {
    template <class T>
    static void List([[maybe_unused]] ActionTable& table) {
        if constexpr (requires { T::template ListActions<T>(table); })
            T::template ListActions<T>(table);
    }
};

/// What the engine knows of one component class. Made by `COMPONENT`.
class ComponentType {
public:
    template <class T>
    ComponentType(std::string_view name, int order, std::type_identity<T>)
        : name(name), order(order), cast(&SceneObject::CastTo<T>), size(sizeof(T)) {
        if constexpr (std::is_default_constructible_v<T>)
            create = []() -> Component* { return new T; };
        if constexpr (HasFields<T>)
            listFields = [](Component& component, FieldList& list) {
                FieldAccess::List(static_cast<T&>(component), list);
            };
        ActionAccess::List<T>(actions);
        Register(typeid(T));
    }

    /// Null for a class that is not registered.
    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Of(const Component& component);
    /// The component's fields, with those of its registered bases.
    static FieldList FieldsOf(Component& component);
    static const ActionTable::Method* FindAction(Component& component, std::string_view name);

    std::string_view name;
    int order;
    SceneObject::Cast cast;
    /// Null for an abstract class.
    Component* (*create)() = nullptr;

private:
    void Register(const std::type_info& type) const;
    static const std::vector<const ComponentType*>& LineageOf(Component& component);
    static FieldList ListFields(Component& component);

    void (*listFields)(Component&, FieldList&) = nullptr;
    ActionTable actions;
    /// Of an object of the class, which its fields lie within.
    std::size_t size;
};

} // namespace zorbel
