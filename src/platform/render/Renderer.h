#pragma once

#include "platform/render/SortingLayer.h"
#include "platform/scene/Component.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

class Camera;
class DrawList;

/// Anything that is drawn. While it is enabled and its object active, each camera draws it in order of sorting layer,
/// then sorting order, then z (the greater first), then age (the older first).
class Renderer : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    FIELDS(sortingLayer, sortingOrder)

    Renderer();
    ~Renderer() override;

    std::string SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);

    /// Adds its shapes, in world coordinates. Frames may go undrawn, so game logic must not depend on this call.
    virtual void Draw(DrawList& list) = 0;
    /// An overlay is drawn once, above all cameras, with screen pixels as its world coordinates.
    virtual bool IsOverlay() const { return false; }
    /// By default, whether the camera's mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;

    /// Every renderer that exists, enabled or not, in no particular order.
    static std::span<Renderer* const> All();
    /// Rises with each renderer made.
    unsigned Serial() const { return serial; }
    /// Rises whenever a renderer is made or destroyed, so that the same count means the same renderers.
    static unsigned long Changes();
    /// Adds to `into` every renderer destroyed since the last call, so that a list of renderers can let them go without
    /// reading them. False where more were destroyed than are kept count of: such a list must then be made anew.
    static bool TakeDestroyed(std::vector<Renderer*>& into);

private:
    std::size_t registryIndex;
    unsigned serial;
};

} // namespace zorbel
