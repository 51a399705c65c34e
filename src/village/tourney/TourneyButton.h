#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "shell/map/scroll/PanelButton.h"

#include <vector>

namespace zorbel {

class Image;
class NewTourneyPopup;
class QelText;

/// The tourney's tab in the map's bottom bar: the player's place on a badge, and the panel, the locked board, the
/// no-network notice or the invitation to play when selected. It shares its slot with the button of another of our
/// games, which gives way to the tourney whenever the tab is shown.
class TourneyButton : public PanelButton {
public:
    MaybeRef<NewTourneyPopup> TourneyPopup;
    MaybeRef<Image> ButtonBG, ButtonIcon;
    MaybeRef<SceneObject> rankBg;
    MaybeRef<QelText> Rank;
    MaybeRef<SceneObject> crossPromoObj, tourneyObj;
    MaybeRef<QelText> bottomtext;
    FIELDS(TourneyPopup, ButtonBG, ButtonIcon, rankBg, Rank, crossPromoObj, tourneyObj, bottomtext)

    void FireClick(bool forced = false);
    void SetTourneyIconRank(int rank);
    void OnPlayBtnClick();
    ACTIONS(OnPlayBtnClick)
    /// Three sample prize lists of a day; they go nowhere.
    static std::vector<std::vector<GiftReward>> SetTestReward();

protected:
    void OnEnable() override;
};

} // namespace zorbel
