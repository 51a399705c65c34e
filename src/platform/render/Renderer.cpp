#include "platform/render/Renderer.h"

#include "platform/render/Camera.h"

#include <utility>

namespace zorbel {
namespace {

// Never destroyed: templates that are kept in statics may outlive any other static.
std::vector<Renderer*>& Registry() {
    static auto& registry = *new std::vector<Renderer*>;
    return registry;
}

unsigned nextSerial = 0;
unsigned long changes = 0;

/// Renderers destroyed since they were last taken. Past the limit they are only noted as too many, so that the list
/// stays small where nothing takes them.
struct Destroyed {
    static constexpr std::size_t KEPT = 256;
    std::vector<Renderer*> renderers;
    bool isOver = false;
};

// Never destroyed, as the registry.
Destroyed& DestroyedSinceTaken() {
    static auto& destroyed = *new Destroyed;
    return destroyed;
}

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
    if (Destroyed& destroyed = DestroyedSinceTaken(); destroyed.renderers.size() < Destroyed::KEPT)
        destroyed.renderers.push_back(this);
    else
        destroyed.isOver = true;
}

unsigned long Renderer::Changes() {
    return changes;
}

bool Renderer::TakeDestroyed(std::vector<Renderer*>& into) {
    Destroyed& destroyed = DestroyedSinceTaken();
    into.insert(into.end(), destroyed.renderers.begin(), destroyed.renderers.end());
    destroyed.renderers.clear();
    return !std::exchange(destroyed.isOver, false);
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
