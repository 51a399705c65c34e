/*
 * Small separate components that set where an object is drawn or stands: its sorting layer and
 * order, or its height relative to the main camera. Most of the work happens once, at start or
 * activation; only the sorting layer of the sprites can be applied again later, on request through
 * a flag.
 */
#include "presentation/effects/Placement.h"

#include "foundation/QelLog.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(SetLayerOrder);
COMPONENT(SetSpriterSortingLayer);
COMPONENT(SetScale);
COMPONENT(SetPosToCamera);
COMPONENT(SpriteSOToZ);

namespace {

constexpr int INTERFACE_ORDER = 7;

void LogEnabled(const SpriteRenderer& renderer) {
    QelLog::Info("Sr enabled = {}", renderer.IsEnabled() ? "True" : "False");
}

} // namespace

void SetLayerOrder::OnStart() {
    const auto renderer = GetComponent<Renderer>();
    renderer->sortingLayer = SortingLayer::UI;
    renderer->sortingOrder = INTERFACE_ORDER;
}

void SetSpriterSortingLayer::Set() {
    // The enabled state is logged on both sides of the change, so the log shows whether setting
    // the layer altered it.
    for (const auto& renderer : GetComponentsInChildren<SpriteRenderer>()) {
        LogEnabled(*renderer);
        renderer->SetSortingLayerName(sortingLayer);
        LogEnabled(*renderer);
    }
}

void SetSpriterSortingLayer::OnFrame() {
    // Clears the request as it reads it, so one request causes one pass.
    if (std::exchange(updateNow, false))
        Set();
}

void SetPosToCamera::FollowY(const SceneObject& dest) {
    Vec3 position = Owner().LocalPosition();
    // Only y is taken: an object at (2, 0, 5) with the camera at height 3 goes to (2, 3, 5). Both
    // heights are local, so they agree on screen only if the parents do.
    position.y = dest.LocalPosition().y;
    Owner().SetLocalPosition(position);
}

void SetPosToCamera::OnEnable() {
    FollowY(Camera::Main()->Owner());
}

void SpriteSOToZ::OnStart() {
    spriteRenderers = updateInChildren ? GetComponentsInChildren<SpriteRenderer>(Search::All)
                                       : std::vector{GetComponent<SpriteRenderer>()};
}

} // namespace zorbel
