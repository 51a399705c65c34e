#pragma once

#include "foundation/QelSingleton.h"

#include <optional>
#include <vector>

namespace zorbel {

class Canvas;
class CanvasGroup;

/// The frosted layer that takes all touches aimed behind a pop-up. It lies directly under the last one opened, among
/// its siblings, and waits hidden outside every scene while none is open. A pop-up opened in a view that its screen
/// draws more over, as a page of the map under its bars, is lifted with its frost above that while it shows.
class FrostOverlay : public QelSingleton<FrostOverlay> {
public:
    float maxBGAlpha = 1;
    float maxFrostScale = 1.5f;
    MaybeRef<SceneObject> frostPanel;
    Color overlayColor = Color::Clear();
    float showTime = 0.4f;
    float closeTime = 0.3f;
    bool showOnEnable = true;
    FIELDS(maxBGAlpha, maxFrostScale, frostPanel, overlayColor, showTime, closeTime, showOnEnable)

    void ReportOpen(Ref<SceneObject> popup);
    void ReportClose(Ref<SceneObject> popup);
    bool HasOpenPopups() const;
    void Show();
    void Close();
    /// Hides at once and forgets every pop-up.
    void ResetFrostOverlay();
    /// After a scene load: comes back under those pop-ups forgotten by the last reset that are still open, as a dialog
    /// of a host that lasts the whole run, so that the new scene is dimmed under them and takes no taps.
    void FollowLastingPopups();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { CancelTween(); }
    void MakeFrostPanel();
    void FollowLastPopUp();
    void UpdateSiblingIndex(Ref<SceneObject> popup);
    void CancelTween();
    /// Where the canvas that the pop-up lies in draws more over the pop-up's holder, draws the frost, the pop-up and
    /// what is drawn over them in their holder and its parent after the rest of that canvas.
    void Lift(SceneObject& popup);
    void Unlift();

    Ref<CanvasGroup> canvasGroup;
    std::optional<int> tweenIdAlpha;
    std::optional<int> tweenIdScale;
    bool isActive = false;
    std::vector<Ref<SceneObject>> popUps;
    /// Those that the last reset forgot, until they close or the frost follows them again.
    std::vector<Ref<SceneObject>> forgotten;
    /// The canvases that lift the frost and the layers over it: those made for it, and those that it switched on.
    std::vector<Ref<Canvas>> added;
    std::vector<Ref<Canvas>> switched;
    Vec2 offsetMinY{0};
    Vec2 offsetMaxY{0};
};

} // namespace zorbel
