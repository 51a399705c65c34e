#pragma once

#include "foundation/loop/QelUpdater.h"

#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;
class ProgressBar_Controller;
class QelText;
class Skeleton;

/// The duel pop-up: both competitors with a tug-of-war bar between them. It opens a duel with a play button and ends
/// it with the result, and a won duel leads to a chest with the prize.
class StarDuelProgressPopUp : public QelUpdater {
public:
    Ref<QelText> playerName, opponentName, timerText, description, titleText;
    Ref<Image> playerAvtaarImage, opponentAvtaarImage;
    /// The player's animated avatar, shown in place of the picture while the pass grants one.
    Ref<Skeleton> playerAvtaarSkeleton;
    Ref<ProgressBar_Controller> playerProgressBg, playerProgressBar, opponentProgressBg;
    Ref<SceneObject> playerIcon, opponentIcon, divider, playBtn, closeBtn, collectBtn;
    Ref<PlaneTweener> progressPopUpTweener, rewardsPopUpTweener;
    Ref<SceneObject> chestRef;
    Ref<Skeleton> treasureBoxSkeleton;
    std::vector<Ref<SceneObject>> stars, goldPin;
    MaybeRef<SceneObject> testersInfoObj;
    MaybeRef<QelText> botType, starsInfo;
    FIELDS(playerName, opponentName, timerText, description, titleText, playerAvtaarImage, playerAvtaarSkeleton,
           opponentAvtaarImage, playerProgressBg, playerProgressBar, opponentProgressBg, playerIcon, opponentIcon,
           divider, playBtn, closeBtn, collectBtn, progressPopUpTweener, rewardsPopUpTweener, chestRef,
           treasureBoxSkeleton, stars, goldPin, testersInfoObj, botType, starsInfo)

    bool isBotAhead = false;

    void ShowProgressPopUp();
    void ShowEventEndPopUp();
    void SetData();
    void SetPlayerData();
    void SetOpponentData();
    void SetProgressBar();
    void OnPlayBtnClick();
    void OnCollectBtnClick();
    void CollectRewards();
    void AwardGifts();
    void Close();
    ACTIONS(OnPlayBtnClick, OnCollectBtnClick, CollectRewards, Close)

    /// The player's share of the bar, and whether the opponent leads, for the two scores.
    static float PlayerShare(int player, int opponent);
    static float IconScale(float share) { return std::clamp(2 * share, 0.3f, 1.3f); }

private:
    void OnCreate() override;
    void QelUpdate() override;
    void CloseRating();

    bool awardingGift = false;
    bool closing = false;
};

} // namespace zorbel
