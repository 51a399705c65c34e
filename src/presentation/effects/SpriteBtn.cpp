/*
 * Raises `onClick` for a click on the collider, unless `disableTime` of scaled time has not yet
 * passed since the last accepted tap.
 */
#include "presentation/effects/SpriteBtn.h"

#include "platform/physics/Collider.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(SpriteBtn);

void SpriteBtn::OnCreate() {
    GetComponent<Collider>()->clicked.Add(this, &SpriteBtn::Tap);
}

void SpriteBtn::Tap() {
    if (Time::Scaled() - clickTime < disableTime)
        return;
    clickTime = Time::Scaled();
    onClick.Raise();
}

} // namespace zorbel
