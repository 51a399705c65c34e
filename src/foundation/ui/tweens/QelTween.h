#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

class Button;
class CanvasGroup;

/// Runs short timed calls that outlive whoever asked for them. They cannot be cancelled, so an action holds `Ref`s
/// and tests them; it never holds `this`.
class QelTween : public QelSingleton<QelTween> {
public:
    /// In real time.
    void Delay(float seconds, Action action);
    void DelayFrame(Action action);
    void DelayEndFrame(Action action);
    /// Locks the button for that many real seconds.
    void ButtonInteractable(Ref<Button> button, float seconds);

    /// Fades a group in game time, and stops the fade of any other.
    void CrossFadeAlpha(Ref<CanvasGroup> group, float alpha, float duration);
    void Stop() { groupFade.Stop(); }
    /// Cross-fades every active graphic on and below the object.
    void CrossFadeAlpha(Ref<SceneObject> object, float alpha, float duration);
    void SetAlpha(Ref<SceneObject> object, float alpha);

private:
    RoutineHandle groupFade;
};

} // namespace zorbel
