#pragma once

#include "platform/render/Renderer.h"

namespace zorbel {

/// Draws the `Skeleton` of its object among the sprites of the world.
class SkeletonRenderer : public Renderer {
public:
    static constexpr SortingLayer USUAL_LAYER = SortingLayer::Default;

    void Draw(DrawList& list) override;
};

} // namespace zorbel
