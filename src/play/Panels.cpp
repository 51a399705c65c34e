/*
 * Opens and closes panels through their tween, with `TweenMe` taking precedence over
 * `TweenMeNonUI` and plain activation as the fallback.
 */
#include "play/Panels.h"

#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/ui/tweens/TweenMeNonUI.h"
#include "platform/scene/Ref.h"

namespace zorbel {

void OpenPanel(const Ref<SceneObject>& panel, Action onOpen) {
    // A missing panel also drops `onOpen`, so the callback may not run.
    if (!panel)
        return;
    panel->SetActive(true);
    if (const auto tween = panel->GetComponent<TweenMe>())
        tween->Show(std::move(onOpen));
    else if (const auto worldTween = panel->GetComponent<TweenMeNonUI>())
        worldTween->Show(std::move(onOpen));
    else if (onOpen)
        onOpen();
}

void ClosePanel(const Ref<SceneObject>& panel) {
    if (!panel || !panel->IsActiveSelf())
        return;
    // If `IsActive()` is false although the panel's own flag is set, `TweenMe` is passed over.
    if (const auto tween = panel->GetComponent<TweenMe>(); tween && panel->IsActive())
        tween->CloseDisable();
    else if (const auto worldTween = panel->GetComponent<TweenMeNonUI>())
        worldTween->CloseDisable();
    else
        panel->SetActive(false);
}

} // namespace zorbel
