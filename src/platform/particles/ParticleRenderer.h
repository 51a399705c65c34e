#pragma once

#include "platform/render/Renderer.h"

namespace zorbel {

/// Draws the `ParticleSystem` of its object among the sprites of the world.
class ParticleRenderer : public Renderer {
public:
    static constexpr SortingLayer USUAL_LAYER = SortingLayer::Effects;

    ParticleRenderer() { sortingLayer = USUAL_LAYER; }

    void Draw(DrawList& list) override;
};

} // namespace zorbel
