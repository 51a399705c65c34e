#pragma once

#include "foundation/loop/QelUpdater.h"

#include <deque>

namespace zorbel {

class Camera;
class TweenMe;

/// Takes the map's HUD out of the way while the map scrolls fast or is pressed long, and brings it back at rest.
class HideMapUIOnScroll : public QelUpdater {
public:
    static constexpr float FRAME_TIME = 0.1f;
    static constexpr std::size_t MAX_QUEUE_SIZE = 4;
    /// Camera speeds, in world units a second: the HUD hides above the first and shows below the second.
    static constexpr float UPPER_THRESHOLD = 23, LOWER_THRESHOLD = 1;
    static constexpr float LONG_PRESS_TIME = 0.25f;

    MaybeRef<TweenMe> TopHUD, BottomHUD, CentreLeftHUD, CentreRightHUD, CentreTopHud, maxLevelButton;
    FIELDS(TopHUD, BottomHUD, CentreLeftHUD, CentreRightHUD, CentreTopHud, maxLevelButton)

    /// Hides every group at once, until `ShowTopBottomUI`.
    void HideTopBottomUI();
    void ShowTopBottomUI();
    /// The player is visiting a level well below the highest.
    static bool ShowMaxLevelIcon();

private:
    void OnCreate() override;
    void QelUpdate() override;
    float SampleSpeed();
    bool IsPressedLong();
    void SetHudShown(bool shown);
    void SetSidesShown(bool shown);

    Ref<Camera> MainCamera;
    std::deque<float> speedQueue;
    bool IsHUDActive = true, leftRightActive = true;
    bool disabledForThiefAnim = false;
    /// How long the present touch has lasted.
    float TimeComparer = 0;
    float prevY = 0;
};

} // namespace zorbel
