/*
 * Fills the profile pop-up and keeps it current through events, and runs the map button that opens
 * it. SetData draws everything once before the pop-up appears; after that each event redraws only
 * its own part through the same Update method. The editors are opened through PopupCanvas or
 * CharacterSelector and report back by those events, not by a return value. Avatar, name and frame
 * go through PlayerPresentation, which the map button uses too.
 */
#include "accounts/profile/PlayerProfileUI.h"

#include "accounts/profile/PlayerPresentation.h"
#include "accounts/social/FacebookManager.h"
#include "events/crownrush/CrownRushManager.h"
#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/core/Format.h"
#include "platform/ui/Image.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "presentation/themes/CharacterSelector.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/PopupCanvas.h"
#include "shell/SpriteLoader.h"
#include "shell/map/MapUI.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "village/raid/RaidController.h"

namespace zorbel {
namespace {

constexpr float LOGIN_CLICK_VOLUME = 0.3f;

QelSetting::UserSetting& Settings() {
    return QelSetting::Instance()->userSetting;
}

bool AnimatedAvatarShows() {
    return ZidivuvIrirManager::Instance()->IsAnimatedCharacterAvailbl();
}

} // namespace

COMPONENT(PlayerProfileUI);
COMPONENT(ProfileButton);

// The pop-up

void PlayerProfileUI::OnCreate() {
    // Each listener added here is removed in OnDestroy; a new one needs its pair there, or the
    // event would go on calling a destroyed pop-up.
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.AddOnce(this, &PlayerProfileUI::UpdateAvtaarId);
    CharacterSelector::CharacterUpdate.AddOnce(this, &PlayerProfileUI::UpdateCharacterInfo);
    QelSetting::OnAvtaarNameUpdate.AddOnce(this, &PlayerProfileUI::UpdateName);
    FacebookManager::OnLogin.AddOnce(this, &PlayerProfileUI::UpdateFbButton);
    LevelPlayerPrefs::TotalStarsUpdate.AddOnce(this, &PlayerProfileUI::TotalStarUpdate);
}

void PlayerProfileUI::OnDestroy() {
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.Remove(this, &PlayerProfileUI::UpdateAvtaarId);
    CharacterSelector::CharacterUpdate.Remove(this, &PlayerProfileUI::UpdateCharacterInfo);
    QelSetting::OnAvtaarNameUpdate.Remove(this, &PlayerProfileUI::UpdateName);
    FacebookManager::OnLogin.Remove(this, &PlayerProfileUI::UpdateFbButton);
    LevelPlayerPrefs::TotalStarsUpdate.Remove(this, &PlayerProfileUI::TotalStarUpdate);
}

void PlayerProfileUI::Show() {
    // Filled before the tween, so the pop-up never slides in with old values.
    SetData();
    tweener->Show();
}

void PlayerProfileUI::Close() {
    // The object lives until the closing tween has ended. The callback tests its reference, since
    // the pop-up may be destroyed by other means before that, and then tells the canvas to clear
    // its profile pop-up.
    tweener->Close([self = Ref<PlayerProfileUI>(this)] {
        if (!self)
            return;
        Destroy(self->Owner());
        if (PopupCanvas::HasInstance())
            PopupCanvas::Instance()->ClearProfilePopUp();
    });
}

void PlayerProfileUI::SetData() {
    UpdateName(Settings().GetAvtaarName());
    UpdateAvtaarId();
    UpdateCharacterInfo();
    TotalStarUpdate();
    if (villageProgressObj)
        villageProgressObj->SetActive(QelFireConfig::ENABLE_RAID() &&
                                      UnlockManager::MaxLevelUnlocked() >= VILLAGE_LEVEL &&
                                      RaidController::HasInstance());
    UpdateCrownTier();
    UpdateFbButton();
    // The frame and ground are chosen here at each Show; no listener of the pop-up redraws them.
    const bool golden = PlayerPresentation::IsGolden();
    if (avtaarIconBg)
        avtaarIconBg->sprite = PlayerPresentation::FrameBg(golden);
    if (avtaarIconFrame)
        avtaarIconFrame->sprite = PlayerPresentation::Frame(golden);
}

void PlayerProfileUI::UpdateName(const std::string& name) {
    // Both labels take the name, here and at every change of it, so that a pass owner's golden label is never empty.
    PlayerPresentation::ShowName(avtaarName, goldenAvtaarName, name);
}

void PlayerProfileUI::UpdateAvtaarId() {
    PlayerPresentation::ShowAvatar(avtaarIcon, avtaarSkeleton);
}

void PlayerProfileUI::UpdateCharacterInfo() {
    const CharacterTheme theme = BubbleThemeManager::Instance()->charTheme;
    // With the random theme the icon shows an unlocked character, drawn anew at each call, while
    // the name below stays that of the theme itself.
    const CharacterTheme shown = theme == CharacterTheme::Random ? UnlockManager::GetRandomUnlockedCharacter() : theme;
    if (characterIcon && SpriteLoader::HasInstance())
        characterIcon->sprite = SpriteLoader::Instance()->GetCharacterIcon(shown);
    if (characterName)
        characterName->Set(Extensions::GetName(theme));
}

void PlayerProfileUI::TotalStarUpdate() {
    // At level 45 two worlds are finished and a third is begun, so 97 stars read as "97/180".
    if (starsCount)
        starsCount->Set(std::to_string(LevelPlayerPrefs::GetTotalStars()) + "/" +
                        std::to_string(PlayerPresentation::PossibleStars(UnlockManager::MaxLevelUnlocked())));
}

void PlayerProfileUI::UpdateCrownTier() {
    if (!crownTier)
        return;
    const auto crowns = CrownRushManager::Instance();
    // The manager decides whether the tier is open; CROWN_UNLOCK_LEVEL only fills the text shown
    // until then.
    if (crowns->IsUnlocked())
        crownTier->Set(Format(TextStrings::Get(TextId::ID_TIER), crowns->CrownRushCurrentStreak));
    else
        crownTier->Set(TextStrings::GetFmt(TextId::ID_UNLOCK_AT_NUMBER, CROWN_UNLOCK_LEVEL));
}

// Hides the button without asking for the login state, so it is hidden after SetData, after a
// click and after a login alike.
void PlayerProfileUI::UpdateFbButton() {
    if (FbLoginButton)
        FbLoginButton->SetActive(false);
}

void PlayerProfileUI::OnAvtaarEditClick() {
    const auto& setting = Settings();
    // The chooser opens on the id of the kind now shown, because animated and still avatars have
    // separate ids.
    PopupCanvas::Instance()->ShowAvtaarSelectionPopUp(AnimatedAvatarShows() ? setting.AnimatedAvtaarId
                                                                            : setting.AvtaarId);
}

void PlayerProfileUI::OnAvtaarNameClick() {
    PopupCanvas::Instance()->ShowNameEditorPopUp();
}

void PlayerProfileUI::OnThemeClick() {
    CharacterSelector::Instance()->Show();
}

void PlayerProfileUI::OnCrownClick() {
    // A click on a locked tier does nothing.
    if (CrownRushManager::Instance()->IsUnlocked())
        PopupCanvas::Instance()->ShowCrownRushInfoPopUp();
}

void PlayerProfileUI::FbLogin() {
    if (BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxUI.button, LOGIN_CLICK_VOLUME);
    // The button goes before the login starts.
    UpdateFbButton();
    FacebookManager::Instance()->Login();
}

// The map's button

void ProfileButton::OnCreate() {
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.AddOnce(this, &ProfileButton::UpdateAvtaar);
    ZidivuvIrirManager::OnPassPurchased.AddOnce(this, &ProfileButton::UpdateFrame);
    // The settings may not exist yet when the map creates the button. The picture is then first
    // drawn at the next avatar update.
    if (QelSetting::HasUserSetting())
        UpdateAvtaar();
}

void ProfileButton::OnDestroy() {
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.Remove(this, &ProfileButton::UpdateAvtaar);
    ZidivuvIrirManager::OnPassPurchased.Remove(this, &ProfileButton::UpdateFrame);
}

void ProfileButton::UpdateAvtaar() {
    PlayerPresentation::ShowAvatar(avtaarIcon, avtaarSkeleton);
    // Redraws the frame along with the avatar, so the first draw in OnCreate sets both.
    UpdateFrame();
}

void ProfileButton::UpdateFrame() {
    // Remembers which frame was last drawn, for OnFrame to compare with the pass.
    goldenBorder = PlayerPresentation::IsGolden();
    if (avtaarIconFrame)
        avtaarIconFrame->sprite = PlayerPresentation::Frame(goldenBorder);
    if (const auto ground = GetComponent<Image>())
        ground->sprite = PlayerPresentation::FrameBg(goldenBorder);
}

// A purchase arrives as an event, but the end of the pass is noticed only by asking each frame.
// The flag is tested first, so a normal frame costs no call to the pass manager.
void ProfileButton::OnFrame() {
    if (goldenBorder && !PlayerPresentation::IsGolden())
        UpdateFrame();
}

void ProfileButton::OnClick() {
    QelButtonInteractable::OnClick();
    // On the map a click is ignored until the MapUI_FTUE lessons are finished and while the raid
    // view is open. Elsewhere neither is tested, and MapUI is not touched.
    if (Constants::Levels::IsMap() && (!MapUI_FTUE::IsFTUEFinished || MapUI::Instance()->IsRaidUIActive()))
        return;
    // Only clicks on the map are counted as map button events.
    if (Constants::Levels::IsMap())
        QelGoogleAnalytics::Instance()->SendEventHit("MapButton", "Header", "Profile");
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::PLAYER_PROFILE, "", QelPivot::None, true);
}

} // namespace zorbel
