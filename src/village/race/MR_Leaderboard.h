#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Image;
class MR_LeaderboardRowUI;
class PlaneTweener;
class QelText;
class Skeleton;

/// The race's standings over the map: the player's card with its place, the level to reach and the five racers.
class MR_Leaderboard : public Component {
public:
    Ref<QelText> playerName, goldenPlayerName, rankText, reachLvlTxt;
    Ref<Image> HueBG, DisplayImage, iconFrame;
    MaybeRef<Image> flag;
    MaybeRef<Skeleton> animatedAvtaar;
    std::vector<Ref<MR_LeaderboardRowUI>> playerRows;
    Ref<PlaneTweener> tweener;
    Ref<SceneObject> noInternetUI;
    FIELDS(playerName, goldenPlayerName, rankText, reachLvlTxt, HueBG, DisplayImage, iconFrame, flag, animatedAvtaar,
           playerRows, tweener, noInternetUI)

    void Show();
    void Close();
    ACTIONS(Close)

private:
    void ShowPlayer();
    /// Fills the rows, and answers the player's place in them, or 0.
    int ShowRows(bool timeReady);
};

} // namespace zorbel
