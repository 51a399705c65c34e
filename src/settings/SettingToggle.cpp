/*
 * Runs the settings pop-up: it shows the player's profile or the level, and writes the music,
 * sound and recording switches straight into the user settings. OnCreate finds the components that
 * Show and Close rely on, OnEnable fills in the stored values and pauses a running level, and Show
 * then arranges the panels for the current scene. Avatar, name and login events refresh their own
 * parts while the pop-up is open.
 */
#include "settings/SettingToggle.h"

#include "accounts/social/FacebookManager.h"
#include "foundation/Constants.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/buttons/CustomToggle.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "play/BonusLevel.h"
#include "play/GameplayController.h"
#include "play/scene/GameSceneController.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/audio/BgMusicManager.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"
#include "services/ads/AdController.h"
#include "shell/PopupCanvas.h"
#include "shell/SpriteLoader.h"
#include "shell/map/scroll/TouchScroller.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {

COMPONENT(SettingToggle);

namespace {

QelSetting::UserSetting& Settings() {
    return QelSetting::Instance()->userSetting;
}

bool IsEndlessRun() {
    // The scene is checked as well as the controller, so the endless layout applies in the game
    // scene alone.
    return Constants::Levels::IsGame() && GameplayController::HasInstance() &&
           GameplayController::Instance()->GetGameType() == GameType::Infinte;
}

bool IsPassOwner() {
    const auto pass = ZidivuvIrirManager::Instance();
    // Purchase alone is not enough: once the event is no longer live, the player gets the normal
    // look again.
    return pass->IsEventLive() && pass->IsPassPurchased();
}

/// A sprite of the registry, or none while it has none.
Sprite FrameSprite(Sprite SpriteLoader::PlayerIconFrames::* frame) {
    // The pointer to member lets one instance check serve all the frame sprites.
    return SpriteLoader::HasInstance() ? SpriteLoader::Instance()->playerIconFrames.*frame : Sprite();
}

} // namespace

void SettingToggle::OnCreate() {
    // Show uses both pointers unchecked, so the tweener must sit on this same object and OnCreate
    // must have run first.
    content = GetComponent<PlaneTweener>();
    myRect = Owner().Rect();
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.AddOnce(this, &SettingToggle::UpdateAvtaarId);
    QelSetting::OnAvtaarNameUpdate.AddOnce(this, &SettingToggle::UpdateAvtaarName);
    FacebookManager::OnLogin.AddOnce(this, &SettingToggle::OnLogin);
}

void SettingToggle::OnEnable() {
    if (QelSetting::HasUserSetting()) {
        MusicToggle->SetToggle(Settings().musicOn, false);
        SoundToggle->SetToggle(Settings().soundOn, false);
        UpdateAvtaarId();
        UpdateAvtaarName(Settings().GetAvtaarName());
        // A login may have happened before this view existed, so the connect button is set here as
        // well as by the event.
        OnLogin();
    }
    // A level that is already paused is left alone. The pause set here is lifted by the settings'
    // close button.
    if (GameplayController::HasInstance() && !GameplayController::Instance()->gamePaused &&
        GameSceneController::HasInstance())
        GameSceneController::Instance()->PauseGame(true);
}

void SettingToggle::UpdateAvtaarId() {
    // Both forms are hidden first, so that switching between picture and skeleton never leaves the
    // two visible together.
    avtaarIcon->Owner().SetActive(false);
    avtaarSkeleton->Owner().SetActive(false);
    // An animated character also needs the skeleton loader; without it the still picture is used.
    if (ZidivuvIrirManager::Instance()->IsAnimatedCharacterAvailbl() && SkeletonDataLoader::HasInstance()) {
        avtaarSkeleton->Owner().SetActive(true);
        SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(Settings().AnimatedAvtaarId, avtaarSkeleton);
        return;
    }
    avtaarIcon->Owner().SetActive(true);
    // The template's own picture stands in until the registry has avatars.
    if (SpriteLoader::HasInstance() && !SpriteLoader::Instance()->PlayerProfileAvtaars.empty())
        avtaarIcon->sprite = SpriteLoader::Instance()->GetAvtarFromId(Settings().AvtaarId).Sprite;
}

void SettingToggle::UpdateAvtaarName(const std::string& name) {
    // Both labels, so that a pass owner sees a new name too.
    playerName->Set(name);
    goldenPlayerName->Set(name);
}

void SettingToggle::OnLogin() {
    connectBtn->SetActive(!FacebookManager::Instance()->IsValidLogin());
}

SettingToggle::LevelTitle SettingToggle::CurrentLevelTitle() {
    // The order decides when several flags hold: a love tale hides a bonus level, which hides a
    // wager level. These titles leave numbered false.
    if (LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress)
        return {TextStrings::Get(TextId::ID_LOVETALE_TITLE)};
    if (BonusLevel::startBonusLevel)
        return {TextStrings::Get(TextId::ID_BONUS_LEVEL)};
    if (WagerEventManager::IsWagerLevel)
        return {TextStrings::Get(TextId::ID_WAGER_LEVEL)};
    // Pads to two digits: level 7 reads "07", while level 123 stays "123".
    return {fmt::format("{:02}", GlobalData::Level), true};
}

void SettingToggle::Show(QelPivot pivot) {
    // The pivot is set before the tween starts at the end of this method, so the view is in place
    // when it opens.
    myRect->SetPivot(QelExtensions::ToVector2(pivot));
    disableTouchScroller->SetEnabled(Constants::Levels::IsMap());
    const bool inGame = Constants::Levels::IsGame();
    ShowLevel(inGame);
    playerProfilePanel->SetActive(Constants::Levels::IsMenu() || Constants::Levels::IsMap());
    levelPanel->SetActive(inGame);
    const bool endless = IsEndlessRun();
    // An endless run takes place in the game scene but has no level to name, so this overrides the
    // line above.
    if (endless)
        levelPanel->SetActive(false);
    helpOrContactPanel->SetActive(!endless);
    // The top margin makes up for the panels hidden in an endless run.
    contentLayoutGroup->padding.top = endless ? ENDLESS_TOP_MARGIN : USUAL_TOP_MARGIN;
    restartBtn->SetActive(false);
    contactUsBtn->SetActive(true);
    ShowPassLook();
    content->Show();
}

void SettingToggle::ShowLevel(bool inGame) {
    // A Neverland level hides the number object, though the title below is still written.
    levelNumber->SetActive(inGame && !GlobalData::IsNeverlandLevel());
    const LevelTitle title = CurrentLevelTitle();
    levelTxt->Set(title.text);
    // The "level" label fits a number alone; a title such as the bonus level's stands without it.
    levelLabel->Owner().SetActive(title.numbered);
}

void SettingToggle::ShowPassLook() {
    using Frames = SpriteLoader::PlayerIconFrames;
    const bool golden = IsPassOwner();
    // UpdateAvtaarName writes both labels, so switching between them needs no new text.
    goldenPlayerName->Owner().SetActive(golden);
    playerName->Owner().SetActive(!golden);
    const Sprite background = FrameSprite(golden ? &Frames::GoldenFrameBg : &Frames::NormalFrameBg);
    const Sprite frame = FrameSprite(golden ? &Frames::GoldenFrame : &Frames::NormalFrame);
    // A sprite that is not available leaves the image with the picture it already has.
    if (background)
        avtaarIconBg->sprite = background;
    if (frame)
        avtaarIconFrame->sprite = frame;
}

void SettingToggle::Close() {
    // Clearing the canvas's entry and destroying the object are left to the callback, because
    // destroying the object at once would take the tweener with it.
    content->Close([this] {
        if (PopupCanvas::HasInstance())
            PopupCanvas::Instance()->ClearSettingPopUp();
        Destroy(Owner());
    });
}

// The toggles and buttons

void SettingToggle::SetMusicEnable(bool on) {
    // The setting is stored before the music manager is told, so code that reads it during the
    // call sees the new value.
    Settings().musicOn = on;
    if (BgMusicManager::HasInstance())
        BgMusicManager::Instance()->MusicSettingChanged(on);
    // Ads follow the music switch: turning music off mutes them, while the sound switch below does
    // not touch them.
    AdController::SetAppMuted(!on);
}

void SettingToggle::SetSoundEnable(bool on) {
    Settings().soundOn = on;
}

void SettingToggle::SetRecordingEnable(bool on) {
    Settings().recordingOn = on;
}

void SettingToggle::OnSubSettingBtnClick() {
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::SUB_SETTING, "", QelPivot::None, true);
}

void SettingToggle::OnProfileBtnClick() {
    PopupCanvas::Instance()->Show(PopupCanvas::PopupType::PLAYER_PROFILE, "", QelPivot::None, true);
}

void SettingToggle::OnConnectClick() {
    PopupCanvas::Instance()->ShowFbConnectUIPopUp();
}

} // namespace zorbel
