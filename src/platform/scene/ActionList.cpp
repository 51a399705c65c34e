/*
 * Turns the text of wired calls into targets and methods once, when it is read, so that raising an
 * event needs no search by name. `Parse` takes the text apart and finds the target through the
 * static searches of `LinkScope`, throwing `DataError` for what it cannot resolve. `Relink` moves
 * targets over to their copies. Whether there are enough arguments is checked only in `Run`, since
 * they may come from the event.
 */
#include "platform/scene/ActionList.h"

#include "platform/scene/Guarded.h"

#include <fmt/format.h>

#include <ranges>

namespace zorbel {
namespace {

// `3, true` gives the text 3 and the boolean true. An empty list gives no arguments, so `Close()`
// means the same as `Close`: both take the event's.
std::vector<Value> ParseArguments(std::string_view list) {
    std::vector<Value> arguments;
    for (const auto part : std::views::split(list, ',')) {
        std::string_view text(part.begin(), part.end());
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
        arguments.push_back(text == "true" || text == "false" ? Value(text == "true") : Value(std::string(text)));
    }
    return arguments;
}

/// `objectName` may be empty.
Component& FindTarget(const std::string& objectName, const std::string& typeName) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type)
        throw DataError(fmt::format("there is no component \"{}\"", typeName));

    // The searches answer with what the cast gives, and only a `Component` can be called.
    static const ComponentType* wanted;
    // The lambda captures nothing, so it reads the wanted type from a static that is set again
    // before each search.
    wanted = type;
    const SceneObject::Cast asComponent = [](Component* each) -> void* { return wanted->cast(each) ? each : nullptr; };
    void* found =
        objectName.empty() ? LinkScope::FindNearest(asComponent) : LinkScope::FindComponent(objectName, asComponent);
    if (!found)
        throw DataError(fmt::format("there is no {} near this object", typeName));
    return *static_cast<Component*>(found);
}

} // namespace

void WiredCalls::Read(const Value& value) {
    calls.clear();
    for (const Value& text : value.IsText() ? Value::Array{value} : detail::ItemsOf(value))
        calls.push_back(Parse(text));
}

// `Shop:Door.Open(2)` gives the argument 2, the object Shop, the component type Door and the
// method Open. The brackets are cut off first, so that a colon or dot among the arguments is not
// taken for a separator.
WiredCalls::Call WiredCalls::Parse(const Value& value) {
    Call call;
    std::string text = value.AsText(), objectName;
    if (const auto open = text.find('('); open != text.npos && text.ends_with(')')) {
        call.arguments = ParseArguments(std::string_view(text).substr(open + 1, text.size() - open - 2));
        text.erase(open);
    }
    if (const auto colon = text.find(':'); colon != text.npos) {
        objectName = text.substr(0, colon);
        text.erase(0, colon + 1);
    }

    const auto dot = text.find('.');
    if (dot == text.npos) {
        if (text != "SetActive" && text != "Destroy")
            throw DataError(value, "expected Component.Method, Object:SetActive or Object:Destroy");
        call.target = LinkScope::FindObject(objectName.empty() ? "." : objectName);
        call.builtIn = text;
        return call;
    }

    Component& target = FindTarget(objectName, text.substr(0, dot));
    const std::string method = text.substr(dot + 1);
    call.target = target;
    call.method = ComponentType::FindAction(target, method);
    if (!call.method && method != "SetEnabled")
        throw DataError(value, fmt::format("{} is not among the component's ACTIONS", text));
    // A method listed in ACTIONS wins over the built-in of the same name, and `builtIn` is set
    // only where `method` is null.
    if (!call.method)
        call.builtIn = method;
    return call;
}

// A target without a copy stays as it is. The method belongs to its type's table and not to the
// object, so it needs no change.
void WiredCalls::Relink(const CopyMap& copies) {
    for (Call& call : calls)
        if (Object* copy = copies.CopyOf(call.target.Id()))
            call.target = copy;
}

// Calls whose target is gone are skipped. A call's own arguments replace the event's altogether;
// the two are not mixed.
void WiredCalls::Run(std::span<const Value> arguments) const {
    for (const Call& call : calls)
        if (const Object* target = call.target.Get())
            Guarded(target, [&] { Run(call, call.arguments.empty() ? arguments : call.arguments); });
}

void WiredCalls::Run(const Call& call, std::span<const Value> arguments) {
    // Surplus arguments are ignored: an event with two values passes just the first to a method
    // that takes one.
    const std::size_t needed = call.method ? call.method->argumentCount : call.builtIn == "Destroy" ? 0 : 1;
    if (arguments.size() < needed)
        throw DataError(fmt::format("{} needs {} arguments", call.method ? call.method->name : call.builtIn, needed));

    if (call.method) {
        Component& target = *call.target.As<Component>();
        const LinkScope scope(target.Owner());
        call.method->call(target, arguments);
    } else if (call.builtIn == "SetEnabled") {
        call.target.As<Component>()->SetEnabled(arguments[0].AsBool());
    } else if (call.builtIn == "SetActive") {
        call.target.As<SceneObject>()->SetActive(arguments[0].AsBool());
    } else {
        Destroy(call.target);
    }
}

} // namespace zorbel
