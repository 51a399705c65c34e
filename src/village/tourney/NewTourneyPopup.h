#pragma once

#include "foundation/loop/QelUpdater.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "village/tourney/NewTourneyData.h"

#include <string>
#include <vector>

namespace zorbel {

class Image;
class ProfileChangeView;
class QelText;
class ScrollRectClamp;
class Skeleton;

/// One row of the tourney's standings: place or medal, avatar in its frame, flag, name and stars.
class TourneyItemView : public Component {
public:
    Ref<QelText> Name, goldenName, Star, Rank;
    Ref<Image> Country, TreasureBase, DisplayImage, iconFrame, BGImage, Medal;
    /// An animated avatar, shown in place of the picture for the ids that have one.
    MaybeRef<Skeleton> avtaarSkeleton;
    Sprite otherPlayersBg, myPlayerBg;
    FIELDS(Name, goldenName, Star, Rank, Country, TreasureBase, DisplayImage, iconFrame, BGImage, Medal, avtaarSkeleton,
           otherPlayersBg, myPlayerBg)

    int RankVal = 0, ScoreVal = 0;
    std::string NameVal;
    NewTourney::PlayerType PlayerType = NewTourney::PlayerType::LoserBot;

    void SetAttributes(const std::string& name, int score);
    void SetMedal(const Sprite& sprite);
    void SetRank(int rank);
    /// The picture of a made-up avatar id, or the animated figure of an animated one.
    void SetAvatar(int avtaarId);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnAvtaarName(const std::string& name);
    void OnAvtaarId();

    bool following = false;
};

/// A cell of a standings board: a picture with its default sprite, a level label and a message picture.
class LBStar : public Component {
public:
    Ref<Image> image;
    Sprite defaultSprite;
    MaybeRef<QelText> levelLabel;
    MaybeRef<Image> messageImage;
    FIELDS(image, defaultSprite, levelLabel, messageImage)

    /// Puts the sprite on the picture, or on the message picture when `onMessage`; the label shows only a text.
    void Set(const Sprite& sprite, const std::string& text, bool onMessage = false);
    void Reset();
};

/// The tourney's panel: the player's card with name, avatar, flag and best place, the standings of the day with the
/// player's row pinned while it is out of view, and the time left.
class NewTourneyPopup : public Component {
public:
    Ref<SceneObject> TourneyPopupContent;
    MaybeRef<ScrollRectClamp> LeagueLBClampRect;
    Ref<TourneyItemView> ClampedItem, LeagueItemReference;
    MaybeRef<SceneObject> LeagueParent;
    Ref<QelText> BestRank, PlayerName, GoldenPlayerName;
    Ref<Image> PlayerAvtaarImage, PlayerProfileBGImage, CountryFlag;
    MaybeRef<Skeleton> PlayerAvtaarSkeleton;
    /// The player's card, whose avatar opens the avatar chooser.
    MaybeRef<ProfileChangeView> PlayerAvtaarPopup;
    MaybeRef<SceneObject> ResponseErrorInfoPopup, LoadingPopup, RegisterForTourneyPopup;
    MaybeRef<QelText> RegisterMessage;
    MaybeRef<Image> RegisterImage;
    FIELDS(TourneyPopupContent, LeagueLBClampRect, ClampedItem, LeagueItemReference, LeagueParent, BestRank, PlayerName,
           GoldenPlayerName, PlayerAvtaarImage, PlayerProfileBGImage, CountryFlag, PlayerAvtaarSkeleton,
           PlayerAvtaarPopup, ResponseErrorInfoPopup, LoadingPopup, RegisterForTourneyPopup, RegisterMessage,
           RegisterImage)

    std::vector<Ref<TourneyItemView>> LeagueLeaderboardView;
    bool FirstTime = true;
    bool isRegistrationSpriteLoaded = false;
    /// The picture of the registration panel, from the pop-ups' bundle.
    static constexpr const char* REGISTRATION_SPRITE = "Promo-image.png";

    void Show();
    void Hide();
    void HideUI();
    void SetProfile();
    void RefreshLeaderboard();
    /// Fills the rows, reused or made from the template, for the participants in standing order, at most a day's
    /// number of them, and hides the rest.
    void UpdateLeaderboard(const std::vector<NewTourney::PlayerData>& standings,
                           std::vector<Ref<TourneyItemView>>& rows, const Ref<TourneyItemView>& rowTemplate);
    void SetLeaderboardItem(const NewTourney::PlayerData& participant, TourneyItemView& row, int index);
    void SetClampedItem();
    void UpdateAvtaarName(const std::string& name);
    void UpdateAvtaarImage();
    void SetFlag();
    void OnPlayBtnClick();
    void OnPlayerNameEditClick();
    void ShowRegisterForTourneyPopup(const std::string& text);
    void HideRegisterForTourneyPopup();
    void ResetDefaults();
    ACTIONS(OnPlayBtnClick, OnPlayerNameEditClick, HideRegisterForTourneyPopup)

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool leaderboardMade = false;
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
