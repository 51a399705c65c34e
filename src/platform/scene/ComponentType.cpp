#include "platform/scene/ComponentType.h"

#include "platform/scene/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <typeindex>
#include <unordered_map>

namespace zorbel {
namespace {

struct Registry {
    /// Looked up for every component of every template and scene that is built.
    std::unordered_map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byClass;
    /// Every name of each class.
    std::unordered_multimap<std::type_index, const ComponentType*> allByClass;
    std::unordered_map<const std::type_info*, std::vector<const ComponentType*>> lineages;
    /// The fields of each class, as places within an object of it; none for a class whose fields do not all lie
    /// within its objects.
    std::unordered_map<const std::type_info*, std::optional<std::vector<FieldPlace>>> layouts;
};

Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

/// The class and all that it derives from, as the compiler describes them. Far fewer than the registered types, each
/// of which would otherwise have to be tried.
void AddClassAndBases(const std::type_info& type, std::vector<const std::type_info*>& classes) {
    if (std::ranges::find(classes, &type) != classes.end())
        return;
    classes.push_back(&type);
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
        AddClassAndBases(*single->__base_type, classes);
    } else if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < several->__base_count; ++i)
            AddClassAndBases(*several->__base_info[i].__base_type, classes);
    }
}

} // namespace

void ComponentType::Register(const std::type_info& type) const {
    if (!TheRegistry().byName.emplace(name, this).second)
        throw std::logic_error("two components are called " + std::string(name));
    TheRegistry().byClass.emplace(type, this);
    TheRegistry().allByClass.emplace(type, this);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto found = TheRegistry().byClass.find(typeid(component));
    return found == TheRegistry().byClass.end() ? nullptr : found->second;
}

// The component's own type first, so that its names hide those of its bases, and then the bases by name.
const std::vector<const ComponentType*>& ComponentType::LineageOf(Component& component) {
    const auto [entry, isNew] = TheRegistry().lineages.try_emplace(&typeid(component));
    auto& lineage = entry->second;
    if (isNew) {
        std::vector<const std::type_info*> classes;
        AddClassAndBases(typeid(component), classes);
        for (const std::type_info* type : classes) {
            const auto [first, end] = TheRegistry().allByClass.equal_range(*type);
            for (auto named = first; named != end; ++named)
                if (named->second->cast(&component))
                    lineage.push_back(named->second);
        }
        const ComponentType* own = Of(component);
        std::ranges::sort(lineage, [&](const ComponentType* left, const ComponentType* right) {
            return left == own ? right != own : right == own ? false : left->name < right->name;
        });
    }
    return lineage;
}

FieldList ComponentType::FieldsOf(Component& component) {
    // Every object of a class lists the same members at the same places within it. Listing them parses their names
    // and looks for those that a base repeats, and copying an object lists the fields of each of its components twice,
    // so each class's are listed once and then placed on the object asked about.
    auto* const object = static_cast<std::byte*>(dynamic_cast<void*>(&component));
    const auto [entry, isNew] = TheRegistry().layouts.try_emplace(&typeid(component));
    std::optional<std::vector<FieldPlace>>& layout = entry->second;
    if (!isNew && !layout)
        return ListFields(component);
    if (!isNew)
        return FieldList::At(*layout, object);
    FieldList listed = ListFields(component);
    if (const ComponentType* own = Of(component))
        layout = listed.PlacesWithin(object, own->size);
    return listed;
}

FieldList ComponentType::ListFields(Component& component) {
    FieldList fields;
    for (const ComponentType* type : LineageOf(component))
        if (type->listFields)
            type->listFields(component, fields);
    return fields;
}

const ActionTable::Method* ComponentType::FindAction(Component& component, std::string_view name) {
    for (const ComponentType* type : LineageOf(component))
        for (const auto& method : type->actions.methods)
            if (method.name == name)
                return &method;
    return nullptr;
}

} // namespace zorbel
