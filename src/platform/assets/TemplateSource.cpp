#include "platform/assets/TemplateSource.h"

#include "platform/assets/Content.h"
#include "platform/assets/Document.h"
#include "platform/core/Fields.h"
#include "platform/scene/Component.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_map>

namespace zorbel {
namespace {

constexpr int MAX_INCLUSION_DEPTH = 32;

using Fragments = std::map<std::string, Value>;

Fragments LoadStyles() {
    Fragments styles;
    std::error_code none;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(Content::Root() / Content::DEFAULT_BUNDLE / "styles", none)) {
        if (entry.path().extension() != ".doc")
            continue;
        const Value file = ReadDocument(entry.path());
        for (const auto& [name, style] : detail::MembersOf(file))
            if (const auto [other, isNew] = styles.emplace(name, style); !isNew)
                throw DataError(style, fmt::format("the style {} is also in {}", name, *other->second.origin.file));
    }
    return styles;
}

/// A style, or else a template.
const Value& FindFragment(const Value& name) {
    static Fragments fragments = LoadStyles();
    if (const auto known = fragments.find(name.AsText()); known != fragments.end())
        return known->second;
    if (const auto file = FindTemplateFile(name.AsText()))
        return fragments[name.AsText()] = ReadDocument(*file);
    throw DataError(name, fmt::format("use: there is no style or template \"{}\"", name.AsText()));
}

const Value* ParameterFor(const Value& value, const Value& parameters) {
    return value.IsText() && value.AsText().starts_with('$') ? parameters.Find(value.AsText().substr(1)) : nullptr;
}

void FillIn(Value& value, const Value& parameters) {
    if (const Value* parameter = ParameterFor(value, parameters)) {
        value = *parameter;
    } else if (value.IsArray()) {
        for (Value& item : value.AsArray())
            FillIn(item, parameters);
    } else if (value.IsObject()) {
        std::erase_if(value.AsObject(), [&](const Value::Member& member) {
            const Value* parameter = ParameterFor(member.second, parameters);
            return parameter && parameter->IsNull();
        });
        for (auto& member : value.AsObject())
            FillIn(member.second, parameters);
    }
}

void Erase(Value& object, std::initializer_list<std::string_view> keys) {
    std::erase_if(object.AsObject(), [&](const auto& member) { return std::ranges::count(keys, member.first) > 0; });
}

Value WithArguments(Value fragment, const Value* arguments) {
    const Value* defaults = fragment.Find("params");
    if (!defaults)
        return fragment;
    Value parameters = *defaults;
    for (auto& [name, value] : parameters.AsObject())
        if (const Value* given = arguments ? arguments->Find(name) : nullptr)
            value = *given;
    Erase(fragment, {"params"});
    FillIn(fragment, parameters);
    return fragment;
}

bool DerivesFrom(const std::string& name, const std::string& baseName) {
    // Asked of every two components that an object and what is merged into it hold, and a scene's objects hold many,
    // so the answers are kept by name, without looking the types up again.
    static std::unordered_map<std::string, std::unordered_map<std::string, bool>> answers;
    auto& bases = answers[name];
    if (const auto known = bases.find(baseName); known != bases.end())
        return known->second;
    const ComponentType *type = ComponentType::Find(name), *base = ComponentType::Find(baseName);
    const bool derives =
        type && base && type->create && base->cast(std::unique_ptr<Component>(type->create()).get()) != nullptr;
    bases.emplace(baseName, derives);
    return derives;
}

/// How one component class stands to another.
struct Kinship {
    bool isSubclass = false, isBase = false;
};

/// The component of the object that `key` means: that class itself, a subclass, or a base, which then becomes a `key`.
Value* FindRelative(Value& object, const std::string& key) {
    if (Value* same = object.Find(key))
        return same;
    // How each class stands to the one looked for is kept with it, so that each of the object's components costs one
    // search by its name.
    static std::unordered_map<std::string, std::unordered_map<std::string, Kinship>> kinships;
    auto& toKey = kinships[key];
    for (auto& [other, fields] : object.AsObject()) {
        if (!IsComponentKey(other) || !fields.IsObject())
            continue;
        auto known = toKey.find(other);
        if (known == toKey.end())
            known = toKey.emplace(other, Kinship{DerivesFrom(key, other), DerivesFrom(other, key)}).first;
        const Kinship kinship = known->second;
        if (kinship.isSubclass)
            other = key;
        if (kinship.isSubclass ? DerivesFrom(key, key) : kinship.isBase)
            return &fields;
    }
    return nullptr;
}

void Merge(Value& base, Value overrides);

/// Applies one member of an expanded object to another, taking its name and value over.
void MergeMember(Value& base, std::string& key, Value& value) {
    Value* const same = base.Find(key);
    Value* existing = !same && IsComponentKey(key) && value.IsObject() ? FindRelative(base, key) : same;
    const bool bothAreMaps = existing && existing->IsObject() && value.IsObject();
    if (bothAreMaps && IsChildKey(key))
        Merge(*existing, std::move(value));
    else if (bothAreMaps && IsComponentKey(key))
        for (auto& [field, fieldValue] : value.AsObject())
            existing->Set(field, std::move(fieldValue));
    else if (same)
        *same = std::move(value);
    else
        base.AsObject().emplace_back(std::move(key), std::move(value));
}

/// Applies one expanded object to another.
void Merge(Value& base, Value overrides) {
    // The two ways to place a rectangle do not mix.
    if (overrides.Find("inset"))
        Erase(base, {"anchor", "size", "at"});
    if (overrides.Find("anchor") || overrides.Find("size"))
        Erase(base, {"inset"});

    // Room for all that may come, made at most once.
    Value::Members& members = base.AsObject();
    if (const std::size_t wanted = members.size() + overrides.AsObject().size(); wanted > members.capacity())
        members.reserve(std::max(wanted, 2 * members.capacity()));
    for (auto& [key, value] : overrides.AsObject())
        MergeMember(base, key, value);
}

Value EmptyObjectAt(const Value& place) {
    Value object = Value::Members();
    object.origin = place.origin;
    return object;
}

/// `{"/a": {"/b": child}}` for the path "/a/b".
Value Nest(std::string_view path, Value child) {
    Value object = EmptyObjectAt(child);
    const auto slash = path.find('/', 1);
    object.Set(path.substr(0, slash),
               slash == path.npos ? std::move(child) : Nest(path.substr(slash), std::move(child)));
    return object;
}

/// Takes the source's members over as they are, so that a fragment filled in with its arguments, or the document of a
/// scene, is not copied again.
Value Expand(Value source, int depth);

Value ExpandUses(const Value& source, int depth) {
    Value result = EmptyObjectAt(source);
    const Value *uses = source.Find("use"), *arguments = source.Find("with");
    Value accepted = Value::Members();
    for (const Value& name : !uses ? Value::Array() : uses->IsArray() ? uses->AsArray() : Value::Array{*uses}) {
        if (depth >= MAX_INCLUSION_DEPTH)
            throw DataError(name, fmt::format("use: \"{}\" includes itself", name.AsText()));
        const Value& fragment = FindFragment(name);
        const Value* parameters = fragment.Find("params");
        if (parameters)
            for (const auto& parameter : parameters->AsObject())
                accepted.Set(parameter.first, true);
        // Only parameters need a copy of the fragment to fill in.
        Merge(result, parameters ? Expand(WithArguments(fragment, arguments), depth + 1) : Expand(fragment, depth + 1));
    }
    if (arguments)
        for (const auto& [name, value] : arguments->AsObject())
            if (!accepted.Find(name))
                throw DataError(value, fmt::format("with: nothing used here has a parameter \"{}\"", name));
    return result;
}

Value Expand(Value source, int depth) {
    if (IsRemoval(source))
        return source;
    Value own = EmptyObjectAt(source);
    Value::Members none;
    Value::Members& members = source.IsNull() ? none : source.AsObject();
    own.AsObject().reserve(members.size());
    for (auto& [key, value] : members) {
        if (IsComponentKey(key) && key.ends_with('?')) {
            if (!detail::MembersOf(value).empty())
                own.Set(key.substr(0, key.size() - 1), std::move(value));
        } else if (!IsChildKey(key) && key != "use" && key != "with") {
            own.Set(key, value.IsNull() && IsComponentKey(key) ? EmptyObjectAt(value) : std::move(value));
        }
    }

    Value result = ExpandUses(source, depth);
    Merge(result, std::move(own));
    for (auto& [key, value] : members) {
        if (!IsChildKey(key))
            continue;
        // A child of this object's own goes straight in; a path to a child of a child, through the objects on its way.
        if (Value child = Expand(std::move(value), depth); key.find('/', 1) == std::string::npos)
            MergeMember(result, key, child);
        else
            Merge(result, Nest(key, std::move(child)));
    }
    return result;
}

} // namespace

std::optional<std::filesystem::path> FindTemplateFile(std::string_view path) {
    const auto colon = path.find(':');
    const std::string file = fmt::format("templates/{}.doc", path.substr(colon == path.npos ? 0 : colon + 1));
    return colon == path.npos ? Content::Find(file) : Content::Find(path.substr(0, colon), file);
}

Value ExpandTemplate(const Value& source) {
    return Expand(WithArguments(source, nullptr), 0);
}

} // namespace zorbel
