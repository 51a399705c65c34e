#include "platform/scene/ComponentType.h"

#include "platform/scene/Component.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace zorbel {
namespace {

struct Registry {
    std::map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byClass;
    std::unordered_map<const std::type_info*, std::vector<const ComponentType*>> lineages;
};

Registry& TheRegistry() {
    static Registry& registry = *new Registry;
    return registry;
}

} // namespace

void ComponentType::Register(const std::type_info& type) const {
    if (!TheRegistry().byName.emplace(name, this).second)
        throw std::logic_error("two components are called " + std::string(name));
    TheRegistry().byClass.emplace(type, this);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    const auto found = TheRegistry().byClass.find(typeid(component));
    return found == TheRegistry().byClass.end() ? nullptr : found->second;
}

// The component's own type first, so that its names hide those of its bases.
const std::vector<const ComponentType*>& ComponentType::LineageOf(Component& component) {
    const auto [entry, isNew] = TheRegistry().lineages.try_emplace(&typeid(component));
    auto& lineage = entry->second;
    if (isNew)
        for (const auto& [name, type] : TheRegistry().byName)
            if (type->cast(&component))
                lineage.insert(type == Of(component) ? lineage.begin() : lineage.end(), type);
    return lineage;
}

FieldList ComponentType::FieldsOf(Component& component) {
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
