#pragma once

#include "foundation/ui/tweens/TweenMe.h"

namespace zorbel {

class Image;

/// The `TweenMe` of a pop-up: it also brings the frost overlay under it, hides its backgrounds while it moves, and
/// deactivates it once closed. Whoever holds it as a `TweenMe` gets only the animation.
class PlaneTweener : public TweenMe {
public:
    MaybeRef<Image> themeBg;
    MaybeRef<Image> rotatingBg;
    bool reportToFrostOverlay = false;
    FIELDS(themeBg, rotatingBg, reportToFrostOverlay)

    void Init() override;
    void Show(Action onComplete = {});
    void Close(Action onClose = {});
    void CloseDisable() { Close(); }
    /// Closes, then destroys its object.
    void CloseDestroy();
    /// This form leaves the frost where it is.
    void CloseWithoutDisable();
    void CloseWithoutDisable(Action onClose);
    /// `Show` for templates.
    void Open() { Show(); }
    ACTIONS(Open, CloseDisable, CloseDestroy)

    void ToggleBg(bool show);
    void ForcedInitialize() { TweenMe::Init(); }
    /// Makes the themed background transparent.
    void SearchForRootCanvas();
    bool ReportToFrostOverlay() const { return reportToFrostOverlay; }
    void SetReportToFrostOverlay(bool report) { reportToFrostOverlay = report; }

protected:
    void OnEnable() override;

private:
    Ref<SceneObject> ReportedObject() const;
};

} // namespace zorbel
