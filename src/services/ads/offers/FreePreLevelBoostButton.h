#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/BoostType.h"
#include "services/ads/offers/RewardedVideoGiftType.h"

#include <functional>

namespace zorbel {

class RewardedVideoPreRoll;
class TweenMe;

/// The offer of a boost for a video, on the pop-ups that open a level or an endless run. The boost won is the coming
/// level's free one, and the offer stays away while it is still in force.
class FreePreLevelBoostButton : public QelButtonInteractable {
public:
    RewardedVideoGiftType videoButtonType = RewardedVideoGiftType::PreLevel_Boost;
    Ref<TweenMe> contentTweenMe;
    MaybeRef<SceneObject> normalBoostObj, boostNPlayObj;
    /// Where the pre-roll goes; the general pop-up parent when empty.
    MaybeRef<SceneObject> preRollParent;
    FIELDS(videoButtonType, contentTweenMe, normalBoostObj, boostNPlayObj, preRollParent)

    bool isRewardRecieved = false;

    /// The kinds that the offer draws from.
    static std::vector<BoostType> BoostsOf(RewardedVideoGiftType type);
    static const char* LocationOf(RewardedVideoGiftType type);

    /// `onGranted` learns the boost won.
    void Show(const std::function<void(BoostType)>& onGranted);
    bool CanShowFreeButton() const;
    void CheckVisibility();
    void OnClick() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Subscribe();
    void Enable();
    void Hide();
    void RewardedBoost();
    void Reward();

    std::function<void(BoostType)> callback;
    MaybeRef<RewardedVideoPreRoll> preRoll;
};

} // namespace zorbel
