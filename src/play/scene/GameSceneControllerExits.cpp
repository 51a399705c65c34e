/*
 * Carries the player out of a level: on to the next one, back to the map, or into the same level
 * again for a life. Quitting and restarting first pass through a dialog, whose closing callback
 * runs the exit and then gives up event progress. The exits work on state shared across scenes,
 * chiefly the current level, the map's last visit and the chosen boosts. They set it around the
 * call that starts the loading effect.
 */
#include "play/scene/GameSceneController.h"

#include "events/liveops/LiveOpsManager.h"
#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/services/Analytics.h"
#include "play/BonusLevel.h"
#include "play/GameplayController.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/PopupCanvas.h"
#include "shell/QelLoading.h"
#include "shell/QelSceneManager.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"
#include "shell/dialogs/QelExitDialogUI.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/worlds/BranchPairSetup.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

#include <algorithm>
#include <array>

namespace zorbel {

namespace {

// Matched exactly against the highest unlocked level: 30 is reported, 31 is not.
constexpr std::array REPORTED_LEVELS{10, 30, 50};
constexpr float QUIT_SECONDS = 8, ENDLESS_QUIT_SECONDS = 4;

// The instance is tested first, so a scene without the handler counts as no love tale level.
bool IsLoveTaleLevel() {
    return LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress;
}

/// A bonus level runs under the number of the level after it, which must keep its first attempt.
void MarkLevelPlayed() {
    if (LevelPlayerPrefs::HasInstance() && !BonusLevel::startBonusLevel)
        LevelPlayerPrefs::CheckAndSetFirstPinData();
}

// With 30 as the highest unlocked level the event is "level_30_reached"; for a level outside the
// list the method returns before anything is sent.
void ReportLevelReached() {
    const int level = UnlockManager::MaxLevelUnlocked();
    if (std::ranges::count(REPORTED_LEVELS, level) == 0)
        return;
    const std::string event = fmt::format("level_{}_reached", level);
    EventAnalytics::Get().LogEvent(event);
    QelLog::Dbg("{} sent", event);
}

} // namespace

// The second test tells a first win from a replay. If level 4 is listed, winning it with 5 as the
// highest unlocked level is fast; replaying it with 9 unlocked is not.
bool GameSceneController::IsFastLevel() const {
    return std::ranges::count(AppConfig::FastLevels, GlobalData::Level) > 0 &&
           GlobalData::Level + 1 == UnlockManager::MaxLevelUnlocked();
}

// Goes straight on from a fast level, and from a bonus level that runs under a dragon double boss
// number. Otherwise the player returns to the map, and the level report follows on both paths.
void GameSceneController::NextLevel() {
    if (IsFastLevel() || (GlobalData::IsDragonDoubleBossLevel() && BonusLevel::startBonusLevel)) {
        GoToNextLevel();
    } else {
        // The offer is placed before the way home starts, while the level just played is still the
        // current one.
        SetNextLevel();
        GoToHomeScene();
    }
    ReportLevelReached();
}

// Unlike the way home, this moves the current level and the map's last visit forward together, and
// clears the boosts so that the old choice does not carry over.
void GameSceneController::GoToNextLevel() {
    BranchPairSetup::ResetAllValue();
    const int next = GlobalData::Level + 1;
    LevelSelectController::LastVisit = next;
    BoostManager::Instance()->ClearSelectedBooster();
    // Raised before loading begins, so that the game scene comes up with the new number.
    GlobalData::Level = next;
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::GAME);
}

// Makes no offer without a gameplay controller or while it does not allow the next level; the
// player then simply arrives on the map.
void GameSceneController::SetNextLevel() {
    if (GameplayController::HasInstance() && GameplayController::Instance()->canPlayNextLevel)
        LevelSelectController::ShowPlayDialog(GlobalData::Level + 1);
}

// Shared by the win menu and the quit dialog. The last visit becomes the level being left, not the
// one after it.
void GameSceneController::GoToHomeScene() {
    BranchPairSetup::ResetAllValue();
    BoostManager::Instance()->ClearSelectedBooster();
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
    LevelSelectController::LastVisit = GlobalData::Level;
    MarkLevelPlayed();
}

void GameSceneController::RestartGameUsingLife() {
    // Returns before any state changes, so the running level stays as it was behind the shop.
    // ShowRestartDialog tests the same limit to know whether a restart will happen; keep the two
    // in step.
    if (ItemManager::Lifes < 1) {
        PopupCanvas::Instance()->Show(PopupCanvas::PopupType::LIFE_SHOP);
        return;
    }
    ItemManager::Instance()->SpendLife(1);
    LevelSelectController::UsingLevelUp = false;
    MarkLevelPlayed();
    LevelSelectController::IsSecondWitchAttack = false;
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::GAME);
}

// Reloads the scene directly: no life is spent, no loading effect is shown and the attempt is not
// marked as played.
void GameSceneController::RestartLevelForBabyWitch() {
    QelSceneManager::LoadSceneAsync(Constants::Levels::GAME);
}

void GameSceneController::QuitAndGoHome() {
    ShowQuitDialog([this] { GoToHomeScene(); });
}

void GameSceneController::QuitAndRestartGameUsingLife() {
    ShowRestartDialog([this] { RestartGameUsingLife(); });
    // Sent once the dialog has been requested, whatever the player then answers.
    QelGoogleAnalytics::Instance()->SendEventHit("Button", "GameWin", "Replay");
}

// Decides whether the exit dialogs carry the warning about lost progress.
bool GameSceneController::HasProgressAtStake() const {
    return IsCrownRushActive() || WagerEventManager::IsWagerLevel || IsLoveTaleLevel();
}

/// A wager is left to the caller: a restart keeps it, and quitting loses it.
void GameSceneController::ForfeitProgress() {
    // The love tale comes first: in a level that is also a wager, only the love tale is reset.
    // Crown rush and the collected keys are reset when neither applies.
    if (IsLoveTaleLevel()) {
        LoveTaleHandler::lastLevelWon = false;
        LoveTaleHandler::Instance()->ResetCurrentActiveStage();
    } else if (!WagerEventManager::IsWagerLevel) {
        ResetCrownRush();
        LiveOpsManager::Instance()->ResetKeysCollectedForCurrentLevel();
    }
}

// With infinite lives the restart runs at once, without a question.
void GameSceneController::ShowRestartDialog(Action onRestart) {
    if (ItemManager::Instance()->HasInfiniteLife()) {
        onRestart();
        return;
    }
    const std::string yes = TextStrings::Get(TextId::ID_YES);
    const auto dialog = QelDialog::Instance()->ShowExitDialog({
        .text = TextStrings::Get(TextId::ID_LEVEL_RESTART_DESC),
        .title = TextStrings::Get(TextId::ID_RESTART),
        .button1Text = yes,
        .button2Text = TextStrings::Get(TextId::ID_NO),
        .icon = exitDialogSprite,
        .showHeaderHost = true,
        .pressedButtonText = yes,
        .showCrownRushWarning = HasProgressAtStake(),
        .hiddenCloseBtn = true,
    });
    // The dialog answers later with the text of the pressed button, so the lambda keeps its own
    // copies of the label and the action. Any answer other than the yes label leaves the level
    // running.
    dialog->SubscribeClosed(this, [this, yes, onRestart](const std::string& pressed) {
        if (pressed != yes)
            return;
        // Without a life the player only gets the life shop, and the level goes on.
        const bool restarts = ItemManager::Lifes > 0;
        // The life count is read before this call because the restart spends a life. With one life
        // left, reading it afterwards could give 0 and skip the forfeit.
        onRestart();
        if (restarts)
            ForfeitProgress();
    });
}

// The endless mode takes precedence over both life checks. The default exit icon remains for quits
// that cost a life.
Sprite GameSceneController::QuitDialogIcon() const {
    const auto& sprites = SpriteLoader::Instance()->others;
    if (GlobalData::IsNeverlandLevel())
        return sprites.neverlandTornTicketIcon;
    const bool costsNoLife = ItemManager::Instance()->HasInfiniteLife() || WagerEventManager::IsWagerLevel;
    return costsNoLife ? sprites.warningIcon : exitDialogSprite;
}

void GameSceneController::ShowQuitDialog(Action onQuit) {
    const bool endless = GlobalData::IsNeverlandLevel();
    const std::string exit = TextStrings::Get(TextId::ID_EXIT);
    const auto dialog = QelDialog::Instance()->ShowExitDialog({
        .text = TextStrings::Get(endless ? TextId::ID_QUITTING_NEVERLAND : TextId::ID_QUITTING_GAME),
        .title = TextStrings::Get(endless ? TextId::ID_NEVERLAND_QUIT_TITLE : TextId::ID_QUIT_GAME),
        .button1Text = exit,
        .button2Text = TextStrings::Get(TextId::ID_RESUME),
        .icon = QuitDialogIcon(),
        .showHeaderHost = true,
        .autoClose = true,
        .duration = endless ? ENDLESS_QUIT_SECONDS : QUIT_SECONDS,
        .pressedButtonText = exit,
        .showCrownRushWarning = HasProgressAtStake(),
        .hiddenCloseBtn = true,
        .showIconShadow = !endless,
    });
    // Compared with the same string that labels the exit button, so a translated label still
    // matches.
    dialog->SubscribeClosed(this, [this, exit, onQuit](const std::string& pressed) {
        if (pressed != exit)
            return;
        onQuit();
        // A wager is lost here, because ForfeitProgress leaves wagers alone. A love tale level
        // takes the other branch even while a wager is on, and so resets its stage.
        if (WagerEventManager::IsWagerLevel && !IsLoveTaleLevel())
            WagerEventManager::Instance()->MarkLevelLost();
        else
            ForfeitProgress();
    });
}

} // namespace zorbel
