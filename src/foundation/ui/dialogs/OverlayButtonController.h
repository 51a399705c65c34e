#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/render/Material.h"

namespace zorbel {

class Animator;
class Button;
class Image;
class QelButtonInteractable;

/// Turns a dialog into a lesson: it cuts a hole into the dark background and keeps a button and a pointing hand over
/// a target.
class OverlayButtonController : public QelUpdater {
public:
    Ref<Image> overlayBg;
    Ref<Button> darkBGOverlay;
    /// The background's look while it has the hole, which is as large as the button.
    Material cutoutMaterial;
    Ref<QelButtonInteractable> overlayButton;
    Ref<SceneObject> pointingHand;
    Ref<SceneObject> pointingHand2;
    Ref<Animator> anim;
    FIELDS(overlayBg, darkBGOverlay, cutoutMaterial, overlayButton, pointingHand, pointingHand2, anim)

    void Reset();
    /// A tap runs `onClick`, and then whatever a tap on the background would do. `reverse` picks the second hand.
    void Show(Ref<SceneObject> target, Action onClick, bool reverse);

private:
    void QelUpdate() override;

    Ref<SceneObject> destination;
};

} // namespace zorbel
