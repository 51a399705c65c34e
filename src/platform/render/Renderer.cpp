#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"

namespace zorbel {
namespace {

// Never destroyed: templates that are kept in statics may outlive any other static.
std::vector<Renderer*>& Registry() {
    static auto& registry = *new std::vector<Renderer*>;
    return registry;
}

unsigned nextSerial = 0;
unsigned long changes = 0;

} // namespace

COMPONENT(Renderer);

Renderer::Renderer() : registryIndex(Registry().size()), serial(nextSerial++) {
    Registry().push_back(this);
    ++changes;
}

Renderer::~Renderer() {
    Renderer* last = Registry().back();
    last->registryIndex = registryIndex;
    Registry()[registryIndex] = last;
    Registry().pop_back();
    ++changes;
}

unsigned long Renderer::Changes() {
    return changes;
}

std::string Renderer::SortingLayerName() const {
    return EnumName(sortingLayer);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayer = SortingLayerNamed(name);
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    return (camera.cullingMask >> static_cast<int>(Owner().layer) & 1) != 0;
}

std::span<Renderer* const> Renderer::All() {
    return Registry();
}

} // namespace zorbel
