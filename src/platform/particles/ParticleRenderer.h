#pragma once

#include "platform/render/Renderer.h"

namespace zorbel {

class ParticleSystem;

/// Draws the `ParticleSystem` of its object among the sprites of the world.
class ParticleRenderer : public Renderer {
public:
    static constexpr SortingLayer USUAL_LAYER = SortingLayer::Effects;

    ParticleRenderer() { sortingLayer = USUAL_LAYER; }

    void Draw(DrawList& list) override;

private:
    /// Found again only once it is gone: finding it cost more than drawing a system with no particles, and a level
    /// draws hundreds.
    Ref<ParticleSystem> system;
};

} // namespace zorbel
