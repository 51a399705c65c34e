#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/BoostManager.h"

namespace zorbel {

class QelText;
class TweenMe;

/// The offer of extra balls for a video, in the banner that opens a level. It can be taken once a level start.
class PreLevelBallReward : public QelButtonInteractable {
public:
    static constexpr int REWARD_BALLS = 5;

    Ref<QelText> NumberOfBallsReward;
    Ref<TweenMe> tweener;
    /// Switches the offer off.
    bool IsDepricated = false;
    FIELDS(NumberOfBallsReward, tweener, IsDepricated)

    /// Raised when the video pays; the boost stock adds the balls.
    static inline Event<>& RewardPlusBubblesPowerup = BoostManager::PreLevelBallsWon;

    int RewardBallsNumber = REWARD_BALLS;

    static bool IsAvailable();
    void OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void CheckVisibility();

    bool adShown = false;
    bool isAdShowing = false;
};

} // namespace zorbel
