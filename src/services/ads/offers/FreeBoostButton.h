#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "gamedata/inventory/BoostType.h"

#include <string>

namespace zorbel {

class Animator;
class Image;
class RewardedVideoPreRoll;
class TweenMe;

/// The offer of a boost for a video in a level, after a run of shots with misses. The boost goes into the cannon, and
/// one is given at most once a level.
class FreeBoostButton : public QelButtonInteractable {
public:
    /// Balls left within which the offer still counts as made at the start.
    static constexpr int EARLY_BALLS = 6;

    Ref<Image> icon;
    MaybeRef<Animator> animCtrl;
    Ref<TweenMe> contentTweenMe;
    /// Where the pre-roll goes; the general pop-up parent when empty.
    MaybeRef<SceneObject> preRollParent;
    FIELDS(icon, animCtrl, contentTweenMe, preRollParent)

    bool isActive = false;
    bool rewardTaken = false;
    BoostType randomBoost = BoostType::None;

    static std::vector<BoostType> Boosts();
    /// Where the offer is made: early or in the middle of the level.
    static std::string LocationOf(int ballsLeft, int ballsAtStart);

    void Show();
    void CheckVisibility();
    void ForcedDisableButton();
    void OnClick() override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnProductAwarded(const std::string& product) { CheckVisibility(); }
    bool MayShow() const;
    void EnableOffer();
    void CloseOffer(Action after = {});
    void WacthAd();
    void RewardGift();

    int origBubble = 0;
    MaybeRef<RewardedVideoPreRoll> preRoll;
};

} // namespace zorbel
