/*
 * Draws the tourney's page: the player's card, the standings, the countdown and the board shown
 * while the tourney is locked. NewTourneyPopup first writes the current name and avatar into the
 * event record through SetProfile, then asks NewTourneyManager for the standings and fills one
 * TourneyItemView for each participant. The player's own row is then copied into the pinned row.
 * Rows are kept and reused between refreshes, so each fill has to set again whatever an earlier
 * one may have changed. NewTourneyTimer watches the same manager and closes the panel when the day
 * ends.
 */
#include "village/tourney/NewTourneyPopup.h"

#include "accounts/profile/PlayerPresentation.h"
#include "accounts/profile/ProfileChangeView.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/scroll/ScrollRectClamp.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"
#include "shell/PopupCanvas.h"
#include "shell/SpriteLoader.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/scroll/TouchScroller.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/TourneyButton.h"
#include "village/tourney/TourneyPopUpManager.h"

namespace zorbel {

COMPONENT(TourneyItemView);
COMPONENT(NewTourneyPopup);
COMPONENT(NewTourneyTimer);
COMPONENT(TourneyLockedUI);
COMPONENT(LBStar);

using namespace NewTourney;

namespace {

// This table and the next two are indexed by the place counted from zero. Their length must match
// the bound of 3 in SetLeaderboardItem.
constexpr std::array MEDALS{"tourney_medal_gold", "tourney_medal_silver", "tourney_medal_bronze"};
constexpr std::array CHEST_BASES{"tourney_base_gold", "tourney_base_silver", "tourney_base_bronze"};
constexpr std::array CHEST_SCALES{1.3f, 1.2f, 1.1f};
constexpr const char* NORMAL_CHEST_BASE = "tourney_base_plain";

QelSetting::UserSetting& Settings() {
    return QelSetting::Instance()->userSetting;
}

bool AnimatedAvatarShows() {
    return ZidivuvIrirManager::HasInstance() && ZidivuvIrirManager::Instance()->IsAnimatedCharacterAvailbl();
}

// Does nothing when the view has no figure or the loader does not exist yet.
void PlayFigure(const MaybeRef<Skeleton>& figure, int avtaarId) {
    if (figure && SkeletonDataLoader::HasInstance())
        SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(avtaarId, figure);
}

} // namespace

// A row

void TourneyItemView::SetAttributes(const std::string& name, int score) {
    NameVal = name;
    // A negative score is shown as 0.
    ScoreVal = std::max(score, 0);
    Name->Set(name);
    // Both labels get the name, so that whoever fills the row only has to choose which of them is
    // visible.
    goldenName->Set(name);
    Star->Set(std::to_string(ScoreVal));
}

void TourneyItemView::SetMedal(const Sprite& sprite) {
    Medal->sprite = sprite;
    Medal->Owner().SetActive(true);
    Rank->Owner().SetActive(false);
    // Rank 0 marks a row that shows a medal instead of a number; SetClampedItem tells the two
    // apart by it.
    RankVal = 0;
}

void TourneyItemView::SetRank(int rank) {
    Rank->Set(std::to_string(rank));
    Rank->Owner().SetActive(true);
    Medal->Owner().SetActive(false);
    RankVal = rank;
}

void TourneyItemView::SetAvatar(int avtaarId) {
    // The id must be an animated one and the row must have a figure to play it. Without the figure
    // even an animated id falls back to the picture, so exactly one of the two is on view.
    const bool animated = QelExtensions::IsAnimatedPlayer(avtaarId) && avtaarSkeleton;
    DisplayImage->Owner().SetActive(!animated);
    if (avtaarSkeleton)
        avtaarSkeleton->Owner().SetActive(animated);
    if (animated)
        PlayFigure(avtaarSkeleton, avtaarId);
    else
        DisplayImage->sprite = PlayerPresentation::AvatarSprite(avtaarId);
}

void TourneyItemView::OnStart() {
    // The player's own row follows a new name or picture at once.
    if (PlayerType != PlayerType::Myself)
        return;
    following = true;
    QelSetting::OnAvtaarNameUpdate.AddOnce(this, &TourneyItemView::OnAvtaarName);
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.AddOnce(this, &TourneyItemView::OnAvtaarId);
}

void TourneyItemView::OnDestroy() {
    // Only a row that subscribed in OnStart has handlers to take off.
    if (!following)
        return;
    QelSetting::OnAvtaarNameUpdate.Remove(this, &TourneyItemView::OnAvtaarName);
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.Remove(this, &TourneyItemView::OnAvtaarId);
}

void TourneyItemView::OnAvtaarName(const std::string& name) {
    NameVal = name;
    Name->Set(name);
    goldenName->Set(name);
}

void TourneyItemView::OnAvtaarId() {
    // The event carries no id, so the new one is read from the settings.
    SetAvatar(Settings().AvtaarId);
}

// A board's cell

void LBStar::Set(const Sprite& sprite, const std::string& text, bool onMessage) {
    // Without a message picture the sprite goes to the ordinary one, even when onMessage is set.
    if (onMessage && messageImage) {
        messageImage->sprite = sprite;
        messageImage->Owner().SetActive(true);
    } else
        image->sprite = sprite;
    if (!levelLabel)
        return;
    levelLabel->Set(text);
    levelLabel->Owner().SetActive(!text.empty());
}

void LBStar::Reset() {
    image->sprite = defaultSprite;
    if (levelLabel)
        levelLabel->Set("");
}

// The panel

void NewTourneyPopup::OnCreate() {
    QelSetting::OnAvtaarNameUpdate.AddOnce(this, &NewTourneyPopup::UpdateAvtaarName);
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.AddOnce(this, &NewTourneyPopup::UpdateAvtaarImage);
    // The template stays in the scene, hidden, as the source of the rows that UpdateLeaderboard
    // makes.
    LeagueItemReference->Owner().SetActive(false);
    if (!NewTourneyManager::Instance()->IsTourneyEnable())
        return;
    // Must be set before RefreshLeaderboard, which does nothing without it. While the tourney is
    // switched off it stays false, and a later Show leaves the standings unfilled.
    leaderboardMade = true;
    SetProfile();
    RefreshLeaderboard();
}

void NewTourneyPopup::OnDestroy() {
    QelSetting::OnAvtaarNameUpdate.Remove(this, &NewTourneyPopup::UpdateAvtaarName);
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.Remove(this, &NewTourneyPopup::UpdateAvtaarImage);
}

void NewTourneyPopup::Show() {
    QelExtensions::SafeSetActive(ResponseErrorInfoPopup, false);
    // A panel shown again is the day's own: the cover of a day that ended is gone with that day.
    QelExtensions::SafeSetActive(LoadingPopup, false);
    TourneyPopupContent->SetActive(true);
    // Runs before the refresh because it puts the current name and avatar id into the event's
    // MyData, from which the player's row is to be drawn.
    SetProfile();
    RefreshLeaderboard();
    FirstTime = false;
}

void NewTourneyPopup::Hide() {
    HideUI();
    if (MapUI::HasInstance())
        MapUI::Instance()->ShowPanel(MapUI::Screen::MAP);
}

// Closes the page and the pop-ups that belong to it but leaves the current screen alone; Hide adds
// the return to the map.
void NewTourneyPopup::HideUI() {
    TourneyPopupContent->SetActive(false);
    if (!TourneyPopUpManager::HasInstance())
        return;
    const auto popups = TourneyPopUpManager::Instance();
    popups->HideTourneyLockedUI();
    popups->HideMessageUI();
    popups->HideTourneyWelcomePopUp();
    popups->HideNoNetworkPopUp();
}

void NewTourneyPopup::SetProfile() {
    // A card that cannot be filled whole is left as far as it got; the page still opens.
    try {
        const auto tourney = NewTourneyManager::Instance();
        if (MapUI::HasInstance() && MapUI::Instance()->tourneyBtn)
            MapUI::Instance()->tourneyBtn->SetTourneyIconRank(tourney->CurrentRank());
        UpdateAvtaarName(Settings().GetAvtaarName());
        UpdateAvtaarImage();
        if (tourney->TourneyEventData) {
            // Matters when the settings hold no name. The call above has then blanked the labels
            // but left the record's name alone, and this one puts that name back on them.
            // Otherwise the record already holds the settings' name and the labels stay the same.
            UpdateAvtaarName(tourney->TourneyEventData->MyData.playerName);
            // The stored value is -1 until a rank has been worked out, and the card shows a dash
            // for it.
            BestRank->Set(tourney->BestRank() < 1 ? "-" : std::to_string(tourney->BestRank()));
            SetFlag();
        }
        if (PlayerAvtaarPopup)
            PlayerAvtaarPopup->Initialize();
    } catch (const std::exception& failure) {
        QelLog::Warn("Example of bad coding, catch everything and don't log: {}", failure.what());
    }
}

void NewTourneyPopup::UpdateAvtaarName(const std::string& name) {
    // Both labels carry the name, so that a pass owner's golden label is never empty.
    PlayerName->Set(name);
    GoldenPlayerName->Set(name);
    const bool golden = PlayerPresentation::IsGolden();
    GoldenPlayerName->Owner().SetActive(golden);
    PlayerName->Owner().SetActive(!golden);
    const auto tourney = NewTourneyManager::Instance();
    // An empty name never overwrites the one in the record, which SetProfile relies on to restore
    // the labels.
    if (tourney->TourneyEventData && !name.empty())
        tourney->TourneyEventData->MyData.playerName = name;
}

void NewTourneyPopup::UpdateAvtaarImage() {
    const auto tourney = NewTourneyManager::Instance();
    const bool animated = AnimatedAvatarShows() && PlayerAvtaarSkeleton;
    // The settings keep separate ids for the animated figure and the still picture, so the id has
    // to follow the same choice as the view.
    const int id = animated ? Settings().AnimatedAvtaarId : Settings().AvtaarId;
    PlayerAvtaarImage->Owner().SetActive(!animated);
    if (PlayerAvtaarSkeleton)
        PlayerAvtaarSkeleton->Owner().SetActive(animated);
    if (animated) {
        PlayFigure(PlayerAvtaarSkeleton, id);
    } else if (SpriteLoader::HasInstance()) {
        PlayerAvtaarImage->sprite = PlayerPresentation::AvatarSprite(id);
        PlayerProfileBGImage->color = PlayerPresentation::AvatarColor(id);
    }
    // The id of whichever avatar is on view goes into the record. TourneyItemView::SetAvatar later
    // decides from the id alone, and from having a figure, how the row shows it.
    if (tourney->TourneyEventData)
        tourney->TourneyEventData->MyData.avtaarId = id;
}

void NewTourneyPopup::SetFlag() {
    const Sprite flag = QelExtensions::GetFlag(Settings().GetAvtaarCountry());
    // Without a flag for the country the image is hidden, so that no earlier flag stays on view.
    CountryFlag->Owner().SetActive(static_cast<bool>(flag));
    if (flag)
        CountryFlag->sprite = flag;
    else
        Log::Info("unable to set flag in profile");
}

void NewTourneyPopup::RefreshLeaderboard() {
    // GetLeaderboard also brings the current and best rank up to date, so a refresh changes the
    // manager's state as well as the rows.
    if (leaderboardMade)
        UpdateLeaderboard(NewTourneyManager::Instance()->GetLeaderboard(), LeagueLeaderboardView, LeagueItemReference);
}

void NewTourneyPopup::UpdateLeaderboard(const std::vector<PlayerData>& standings,
                                        std::vector<Ref<TourneyItemView>>& rows,
                                        const Ref<TourneyItemView>& rowTemplate) {
    const std::size_t shown = std::min<std::size_t>(standings.size(), NewTourneyConstant::MAX_PLAYERS);
    for (std::size_t i = 0; i < shown; ++i) {
        // With 10 rows made earlier and 25 participants, rows 0 to 9 are refilled and 10 to 24 are
        // made here, next to the template.
        if (i >= rows.size()) {
            const auto row = Instantiate(Ref<SceneObject>(rowTemplate->Owner()), rowTemplate->Owner().Parent());
            rows.push_back(row->GetComponent<TourneyItemView>());
        }
        SetLeaderboardItem(standings[i], *rows[i], static_cast<int>(i));
    }
    // With no event the standings are empty, so this loop hides every row, and SetClampedItem then
    // finds none to copy.
    for (std::size_t i = shown; i < rows.size(); ++i)
        rows[i]->Owner().SetActive(false);
    SetClampedItem();
}

void NewTourneyPopup::SetLeaderboardItem(const PlayerData& participant, TourneyItemView& row, int index) {
    const bool mine = participant.playerType == PlayerType::Myself;
    row.SetAttributes(participant.playerName, participant.TotalStars);
    // The index counts from zero: 1 gives the silver medal, the silver base and scale 1.2, while 3
    // is the first to show a number, 4.
    if (index < 3) {
        row.SetMedal(Sprite::Find(MEDALS[static_cast<std::size_t>(index)]));
        row.TreasureBase->sprite = Sprite::Find(CHEST_BASES[static_cast<std::size_t>(index)]);
        row.TreasureBase->Owner().SetLocalScale(CHEST_SCALES[static_cast<std::size_t>(index)]);
    } else {
        row.SetRank(index + 1);
        row.TreasureBase->sprite = Sprite::Find(NORMAL_CHEST_BASE);
        // The row may have held one of the first three places before, so the scale has to be put
        // back.
        row.TreasureBase->Owner().SetLocalScale(1.f);
    }
    // The player's flag comes from the settings, so a changed country shows without touching the
    // record.
    row.Country->sprite = QelExtensions::GetFlag(mine ? Settings().GetAvtaarCountry() : participant.Country);
    row.SetAvatar(participant.avtaarId);
    row.BGImage->sprite = mine ? row.myPlayerBg : row.otherPlayersBg;
    // SetClampedItem finds the player's row by this, and the row's OnStart decides by it whether
    // to follow name and avatar changes.
    row.PlayerType = participant.playerType;
    // A bought pass counts only while the pass itself is live; after that the row goes back to the
    // plain name and frame.
    const bool golden = PlayerPresentation::PassIsLive() && participant.isPassPurchased;
    row.goldenName->Owner().SetActive(golden);
    row.Name->Owner().SetActive(!golden);
    row.iconFrame->sprite = PlayerPresentation::Frame(golden);
    // Needed for a new row, whose template is hidden, and for one that a shorter list had switched
    // off.
    row.Owner().SetActive(true);
}

// Copies the player's row into the pinned one, so it must run after the rows are filled. It does
// not touch the pinned row's own visibility.
void NewTourneyPopup::SetClampedItem() {
    const auto mine = std::ranges::find_if(LeagueLeaderboardView, [](const Ref<TourneyItemView>& row) {
        // A hidden row keeps the PlayerType of its last use, so without the active test an old row
        // of the player's could be taken for the current one.
        return row->Owner().IsActiveSelf() && row->PlayerType == PlayerType::Myself;
    });
    if (mine == LeagueLeaderboardView.end())
        return;
    const TourneyItemView& row = **mine;
    if (LeagueLBClampRect)
        LeagueLBClampRect->Rank = row.RankVal;
    ClampedItem->SetAttributes(row.NameVal, row.ScoreVal);
    // A rank of 0 means a medal row, for which the medal's sprite is copied instead of a number.
    if (row.RankVal > 0)
        ClampedItem->SetRank(row.RankVal);
    else
        ClampedItem->SetMedal(row.Medal->sprite);
    ClampedItem->DisplayImage->sprite = row.DisplayImage->sprite;
    ClampedItem->DisplayImage->Owner().SetActive(row.DisplayImage->Owner().IsActiveSelf());
    if (ClampedItem->avtaarSkeleton) {
        const bool animated = row.avtaarSkeleton && row.avtaarSkeleton->Owner().IsActiveSelf();
        ClampedItem->avtaarSkeleton->Owner().SetActive(animated);
        // When the rows were filled from GetLeaderboard, an active row of the player's means that
        // there is an event, so the record can be read here without a test.
        if (animated)
            PlayFigure(ClampedItem->avtaarSkeleton, NewTourneyManager::Instance()->TourneyEventData->MyData.avtaarId);
    }
    ClampedItem->Country->sprite = row.Country->sprite;
    ClampedItem->TreasureBase->sprite = row.TreasureBase->sprite;
    ClampedItem->BGImage->sprite = row.BGImage->sprite;
    ClampedItem->PlayerType = row.PlayerType;
    const bool golden = PlayerPresentation::IsGolden();
    ClampedItem->goldenName->Owner().SetActive(golden);
    ClampedItem->Name->Owner().SetActive(!golden);
    ClampedItem->iconFrame->sprite = PlayerPresentation::Frame(golden);
}

void NewTourneyPopup::OnPlayBtnClick() {
    // Hide switches to the map screen, so it comes before the dialog is opened.
    Hide();
    LevelSelectController::ShowPlayDialog(UnlockManager::MaxLevelUnlocked());
}

void NewTourneyPopup::OnPlayerNameEditClick() {
    // Without the pop-up manager the editor is given no parent.
    const Ref<SceneObject> parent =
        TourneyPopUpManager::HasInstance() ? TourneyPopUpManager::Instance()->AvtaarSelectionPopUpParent : nullptr;
    PopupCanvas::Instance()->ShowNameEditorPopUp(parent);
}

void NewTourneyPopup::ShowRegisterForTourneyPopup(const std::string& text) {
    if (!RegisterForTourneyPopup)
        return;
    RegisterForTourneyPopup->SetActive(true);
    if (RegisterMessage)
        RegisterMessage->Set(text);
    // The picture is fetched from the bundle once. The flag is set only after a sprite was found,
    // so a failed fetch is tried again the next time the panel opens.
    if (isRegistrationSpriteLoaded || !RegisterImage)
        return;
    if (const Sprite picture = QelAssetBundleManager::Instance()->GetSpriteFromPopupBundle(REGISTRATION_SPRITE)) {
        RegisterImage->sprite = picture;
        isRegistrationSpriteLoaded = true;
    }
}

void NewTourneyPopup::HideRegisterForTourneyPopup() {
    QelExtensions::SafeSetActive(RegisterForTourneyPopup, false);
}

void NewTourneyPopup::ResetDefaults() {
    ClampedItem->Owner().SetActive(false);
    QelExtensions::SafeSetActive(LeagueParent, false);
}

// The timer

void NewTourneyTimer::OnCreate() {
    SetUpdateConfig(1, true);
}

void NewTourneyTimer::QelUpdate() {
    const auto tourney = NewTourneyManager::Instance();
    // Past this branch the event is known to exist, which the countdown below relies on.
    if (!tourney->IsEventLive()) {
        const auto panel =
            TourneyPopup ? Ref<NewTourneyPopup>(TourneyPopup) : Owner().GetComponentInParent<NewTourneyPopup>();
        // IsRefreshed makes the end of a day count once, not on each update. If the panel is
        // closed when the day ends, the flag stays false, and a panel opened on the ended day is
        // closed at the next update.
        if (tourney->TourneyEventData && !IsRefreshed && panel && panel->TourneyPopupContent->IsActive()) {
            IsRefreshed = true;
            TourneyEnded.Raise();
            if (LoadingPanel)
                LoadingPanel->SetActive(true);
            panel->Hide();
        }
        return;
    }
    NormalTimerTimerText->Set(QelExtensions::ToQelString(tourney->TourneyEventData->GetRemainingTime(tourney->Now())));
    if (NormalTourenyName)
        NormalTourenyName->Set("");
    // A live day arms the check again for its own end.
    IsRefreshed = false;
}

// The locked board

void TourneyLockedUI::Show() {
    Owner().SetActive(true);
    // The level is the same constant that CanStartNewEvent tests, so the text and the rule stay in
    // step.
    unlockTxt->Set(TextStrings::GetFmt(TextId::ID_UNLOCK_AT_LEVEL, NewTourneyConstant::UNLOCK_LEVEL));
}

void TourneyLockedUI::Hide() {
    Owner().SetActive(false);
}

// Switches the scroller off again on every frame while the tourney is the current screen, so that
// nothing that enables it in between has a lasting effect.
void TourneyLockedUI::OnFrame() {
    if (MapUI::HasInstance() && MapUI::Instance()->CurrentScreen == MapUI::Screen::TOURNEY)
        TouchScroller::Enabled = false;
}

// The scroller's switch is shared with the map, so it must be given back when the board goes away.
// Hide leads here by making the owner inactive; without this the map would stay unscrollable.
void TourneyLockedUI::OnDisable() {
    TouchScroller::Enabled = true;
}

} // namespace zorbel
