#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "village/tourney/NewTourneyData.h"

#include <string>
#include <vector>

namespace zorbel {

class Image;
class QelText;
class ScrollRectClamp;

/// One row of the tourney's standings: place or medal, avatar in its frame, flag, name and stars.
class TourneyItemView : public Component {
public:
    Ref<QelText> Name, goldenName, Star, Rank;
    Ref<Image> Country, TreasureBase, DisplayImage, iconFrame, BGImage, Medal;
    std::string otherPlayersBg = "panel_card", myPlayerBg = "panel_card_gold";
    FIELDS(Name, goldenName, Star, Rank, Country, TreasureBase, DisplayImage, iconFrame, BGImage, Medal, otherPlayersBg,
           myPlayerBg)

    int RankVal = 0, ScoreVal = 0;
    std::string NameVal;
    NewTourney::PlayerType PlayerType = NewTourney::PlayerType::LoserBot;

    void SetAttributes(const std::string& name, int score);
    void SetMedal(const Sprite& sprite);
    void SetRank(int rank);
};

/// The tourney's panel: the player's card with name, avatar, flag and best place, the standings of the day with the
/// player's row pinned while it is out of view, and the time left.
class NewTourneyPopup : public Component {
public:
    Ref<SceneObject> TourneyPopupContent;
    MaybeRef<ScrollRectClamp> LeagueLBClampRect;
    Ref<TourneyItemView> ClampedItem, LeagueItemReference;
    Ref<QelText> BestRank, PlayerName, GoldenPlayerName;
    Ref<Image> PlayerAvtaarImage, PlayerProfileBGImage, CountryFlag;
    FIELDS(TourneyPopupContent, LeagueLBClampRect, ClampedItem, LeagueItemReference, BestRank, PlayerName,
           GoldenPlayerName, PlayerAvtaarImage, PlayerProfileBGImage, CountryFlag)

    std::vector<Ref<TourneyItemView>> LeagueLeaderboardView;
    bool FirstTime = true;

    void Show();
    void Hide();
    void HideUI();
    void SetProfile();
    void RefreshLeaderboard();
    void SetLeaderboardItem(const NewTourney::PlayerData& participant, TourneyItemView& row, int index);
    void SetClampedItem();
    void UpdateAvtaarName(const std::string& name);
    void UpdateAvtaarImage();
    void SetFlag();
    void OnPlayBtnClick();
    void OnPlayerNameEditClick();
    ACTIONS(OnPlayBtnClick, OnPlayerNameEditClick)

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The time left of the day's tourney. When the day ends under the player's eyes the panel closes.
class NewTourneyTimer : public QelUpdater {
public:
    static inline Event<> TourneyEnded;

    Ref<QelText> NormalTimerTimerText;
    MaybeRef<QelText> NormalTourenyName;
    MaybeRef<NewTourneyPopup> TourneyPopup;
    MaybeRef<SceneObject> LoadingPanel;
    FIELDS(NormalTimerTimerText, NormalTourenyName, TourneyPopup, LoadingPanel)

    bool IsRefreshed = false;

private:
    void OnCreate() override;
    void QelUpdate() override;
};

/// The board over the tourney's page until level 40.
class TourneyLockedUI : public Component {
public:
    Ref<QelText> unlockTxt;
    FIELDS(unlockTxt)

    void Show();
    void Hide();

private:
    void OnFrame() override;
    void OnDisable() override;
};

} // namespace zorbel
