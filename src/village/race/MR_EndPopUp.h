#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Image;
class PlaneTweener;
class QelText;
class Skeleton;

/// The end of a race: the player's place, and for the first three places the coins to collect. It opens at most
/// once for each race, and the race's end is stored in the frame in which the player collects or leaves.
class MR_EndPopUp : public Component {
public:
    Ref<PlaneTweener> tweener;
    Ref<SceneObject> raceLosePanel, raceWinPanel;
    Ref<Image> HueBG, iconFrame;
    Ref<QelText> playerPositionTxt, playerPositionLostText;
    std::vector<Ref<Image>> normalAvtaar;
    std::vector<Ref<Skeleton>> animatedAvtaar;
    /// The coins of the place, and its medal, on the win panel.
    MaybeRef<QelText> rewardText;
    MaybeRef<Image> medal;
    FIELDS(tweener, raceLosePanel, raceWinPanel, HueBG, iconFrame, playerPositionTxt, playerPositionLostText,
           normalAvtaar, animatedAvtaar, rewardText, medal)

    void Show();
    void OnCollectBtnClick();
    void OnTryAgainBtnClick();
    void Close();
    ACTIONS(OnCollectBtnClick, OnTryAgainBtnClick, Close)

    int PositionInRace() const { return positionInRace; }

private:
    bool rewardCollected = false;
    bool closing = false;
    int positionInRace = 0;

    void ShowPlace();
};

} // namespace zorbel
