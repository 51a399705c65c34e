#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

class BuildOClockIntroUI;
class BuildOClockProgressUI;
class BuildOClockRewardUI;

/// The windows of build-o-clock over the map: the progress of the run with its tiers, the reward of a tier with its
/// chest, and an introduction.
class BuildOClockUIManager : public QelSingletonScene<BuildOClockUIManager> {
public:
    Ref<BuildOClockProgressUI> buildOClockProgressUI;
    Ref<BuildOClockRewardUI> rewardUI;
    MaybeRef<BuildOClockIntroUI> buildOClockIntroUI;
    FIELDS(buildOClockProgressUI, rewardUI, buildOClockIntroUI)

    void ShowBuildOClockProgress();
    /// Closes the progress, and opens the reward when one waits.
    void HideProgressWindow();
    void ShowBuildOClockRewards();
    /// Hands the tier's rewards over.
    void GiveRewards();
    void RequireTimerInPopup(bool show);
    void ShowIntro();
    /// The map's markers of the run stay as they are.
    void UpdateMarkers(float /*progress*/) {}
    ACTIONS(HideProgressWindow)

protected:
    void OnEnable() override;
};

} // namespace zorbel
