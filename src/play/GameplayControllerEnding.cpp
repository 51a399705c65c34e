/*
 * Takes a level from its last ball to its result, with a chance to continue after a defeat.
 * AnnounceDefeated starts StartDefeatSequence, which waits, checks that the level is really lost,
 * calls GameEnded and then offers the continue menu. GameContinued resumes play, while
 * GameOverAfterContinue makes the loss final and sends the reports held back until then. Wager,
 * love tale and endless play branch off to their own endings along the way.
 */
#include "play/GameplayController.h"

#include "accounts/gameservices/GameServiceManager.h"
#include "accounts/gameservices/ScoreManager.h"
#include "board/bubble/Bubble.h"
#include "events/characters/IceCreamDavedHandler.h"
#include "events/characters/SnowManHandler.h"
#include "events/crownrush/CrownRushManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/QelLog.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "play/GameplayAnimReporter.h"
#include "play/endless/NGameplayController.h"
#include "play/hud/TextEffects.h"
#include "play/scene/GameSceneController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/characters/AnimalWalk.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "services/notifications/LocalNotifications.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/worlds/BranchPairSetup.h"
#include "story/lovetale/LoveTaleGameUIHandler.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

#include <utility>

namespace zorbel {

bool GameplayController::HasAnyChance() const {
    // Looks at bubbles that exist, not at the ball count.
    return !_flyingBubbles.empty() || _loadedBubble || _waitingBubble;
}

void GameplayController::AnnounceVictory() {
    StartRoutine(IsLoveTaleLevel() ? AnnounceLoveTaleVictoryCor() : AnnounceVictoryCor());
}

// While defeatSequence is set, further calls are ignored, so one defeat isn't played twice.
void GameplayController::AnnounceDefeated() {
    if (defeatSequence)
        return;
    QelLog::Info("AnnounceDefeated");
    defeatSequence = StartRoutine(StartDefeatSequence());
}

// A win is reported here, but a loss isn't, because the player may still continue. The loss is
// reported by GameOverAfterContinueCor, or by FailLoveTaleLevel.
void GameplayController::GameEnded(bool win) {
    gameEnded = true;
    levelCleared = win;
    if (SnowManHandler::HasInstance())
        win ? SnowManHandler::Instance()->OnGameWon() : SnowManHandler::Instance()->OnGameLoss();
    NotifyIceCreamDaved(win);
    if (animalWalk)
        animalWalk->GameOver();

    // Wager levels stop here: no score is submitted, no boss notification is planned, and
    // UsingLevelUp keeps its value.
    if (WagerEventManager::IsWagerLevel) {
        if (win)
            LevelPlayMonitor::Instance()->WagerLevelFinished(true, LevelSelectController::UsingLevelUp, currentScore);
        return;
    }
    // Read and cleared in one step, on a loss as well as a win; the local copy serves the report.
    const bool usedLevelUp = std::exchange(LevelSelectController::UsingLevelUp, false);
    if (win) {
        wonWithLevelUp = usedLevelUp;
        LevelPlayMonitor::Instance()->LevelFinished(true, usedLevelUp, currentScore);
        ScoreManager::Instance()->SubmitScore(GlobalData::Level);
        GameServiceManager::Instance()->ReportAllLevelAchievements(GlobalData::Level);
        HideBoostEffect();
    }
    ScheduleBossNotification(GlobalData::Level);
}

void GameplayController::NotifyIceCreamDaved(bool win) {
    if (IceCreamDavedHandler::HasInstance())
        IceCreamDavedHandler::Instance()->GameEnded(win);
}

// Keeps at most one boss notification planned by this code, aimed at the first dragon level after
// the given one.
void GameplayController::ScheduleBossNotification(int level) {
    int next = level;
    // The level itself is skipped, since next goes up before it is tested: from 10, with a dragon
    // at 15, the loop tests 11 to 15. If there is none up to MAX_LEVEL, the method leaves an
    // earlier notification as it was.
    do {
        if (next >= GlobalData::MAX_LEVEL)
            return;
    } while (!GlobalData::IsDragonLevel(++next));

    const auto notifications = LocalNotifications::Instance();
    // One planned for the same level is kept; otherwise the old one is cancelled first, or both
    // would remain.
    if (bossNotificationId) {
        if (preBossNotifLevel == next)
            return;
        notifications->CancelLocalNotification(*bossNotificationId);
    }
    preBossNotifLevel = next;
    if (GlobalData::IsDragonDoubleBossLevel(next))
        bossNotificationId = notifications->ScheduleBossNotification(next);
    else if (GlobalData::IsDragonMiniBossLevel(next))
        bossNotificationId = notifications->ScheduleMiniBossNotification(next);
    else
        bossNotificationId = notifications->ScheduleMinionNotification(next);
}

void GameplayController::CheckCrownRush(bool win) {
    const auto crownRush = CrownRushManager::Instance();
    if (crownRush->IsLive())
        win ? crownRush->CrownRushLevelUP() : crownRush->Reset();
}

// Outside the endless mode, the sequence can still be called off after its first second. Nothing
// before that point marks the game as ended, so calling it off has little to undo.
Routine GameplayController::StartDefeatSequence() {
    gameSceneController->EnableBottomPanel(false);
    if (!IsEndless()) {
        // What the last ball set off may still give a ball, or free the last creature.
        co_await Seconds(1);
        // With a win on its way, the bottom panel stays off; if there is just another bubble to
        // play, it comes back on.
        if (isGameAboutToWin || youWinAnimInProgress)
            co_return;
        if (HasAnyChance()) {
            gameSceneController->EnableBottomPanel(true);
            co_return;
        }
    }
    CancelAim();
    GameEnded(false);
    UpdateHUD();
    GameplayAnimReporter::Instance()->Lose();
    gameSceneController->SetLoseMenuScore(currentScore);
    co_await Seconds(0.5);

    if (IsEndless()) {
        // The list is emptied before the loop, so nothing KillMe does to _flyingBubbles can
        // disturb it.
        for (const auto& bubble : std::exchange(_flyingBubbles, {}))
            if (bubble)
                bubble->KillMe();
        // In the endless mode a counted continue leads straight to game over, without a second
        // offer. Elsewhere the menu is shown each time.
        if (continueCount > 0) {
            GameOverAfterContinue();
            co_return;
        }
    }
    gameSceneController->ShowContinueMenu(true);
    if (!IsEndless() && IceCreamDavedHandler::HasInstance())
        IceCreamDavedHandler::Instance()->OnGameContinue();
    Tween::Delay(this, 0.5f, [] { GameplaySoundController::Instance()->PlayLoseSfx(); });
}

// Lifts the ended state so play can go on. The cannon's colours are checked again through
// needUpdateBullet, as the board may no longer hold them.
void GameplayController::GameContinued(bool isVideoContinue) {
    gameEnded = gamePaused = false;
    gameSceneController->EnableBottomPanel(true);
    gameSceneController->ShowContinueMenu(false);
    if (IsEndless()) {
        _flyingBubbles.clear();
        _displayingArrow = false;
        NGameplayController::Instance()->EnableShieldEffect();
    } else {
        gameSceneController->ShowCrownRushPanel(false, true, false);
    }
    needUpdateBullet = true;
    GameplayAnimReporter::Instance()->Continue();
    if (IceCreamDavedHandler::HasInstance())
        IceCreamDavedHandler::Instance()->IdleAnimation();
    GameplaySoundController::Instance()->PlayVictorySfx();
    // A continue by video doesn't move the count. Otherwise it climbs to the last index of
    // ContinueBoosterPacks and stays there: with three packs it runs 1, 2, 2.
    if (!isVideoContinue)
        continueCount = std::min(continueCount + 1, static_cast<int>(AppConfig::ContinueBoosterPacks.size()) - 1);
}

void GameplayController::GameOverAfterContinue() {
    // The other game types end in NGameplayController, and the routine is started on that object
    // rather than this one.
    if (GetGameType() != GameType::Normal) {
        const auto endless = NGameplayController::Instance();
        endless->StartRoutine(endless->StartdVictorySequence());
        return;
    }
    LiveOpsManager::Instance()->ResetKeysCollectedForCurrentLevel();
    gameSceneController->ShowContinueMenu(false);
    GameplayAnimReporter::Instance()->GameOver();
    NotifyIceCreamDaved(false);
    textEffects->GameOver([this] {
        if (IsLoveTaleLevel())
            FailLoveTaleLevel();
        else
            StartRoutine(GameOverAfterContinueCor());
    });
}

// Replaces GameOverAfterContinueCor for love tale levels, so neither the ordinary loss report nor
// the crown rush reset takes place.
void GameplayController::FailLoveTaleLevel() {
    LoveTaleHandler::lastLevelWon = false;
    LoveTaleGameUIHandler::Instance()->ShowLevelFailedPopup();
    LoveTaleHandler::Instance()->ResetCurrentActiveStage();
    LevelPlayMonitor::Instance()->LoveTaleLevelFinished(false, false, currentScore);
    BranchPairSetup::ResetAllValue();
}

// Reports the loss before the score is played out, so the report doesn't depend on the player
// staying. Crown rush is reset for ordinary levels, not for wagers.
Routine GameplayController::GameOverAfterContinueCor() {
    if (WagerEventManager::IsWagerLevel) {
        LevelPlayMonitor::Instance()->WagerLevelFinished(false, false, currentScore);
        WagerEventManager::Instance()->MarkLevelLost();
    } else {
        LevelPlayMonitor::Instance()->LevelFinished(false, false, currentScore);
        CheckCrownRush(false);
    }
    co_await StartScoreMultiplier();
    // The scene may have been left during the wait above, so its controller is tested again before
    // use.
    if (!gameSceneController)
        co_return;
    gameSceneController->ShowLoseMenu(GlobalData::Level);
    if (txtRemainingBubble)
        txtRemainingBubble->Owner().SetActive(false);
}

} // namespace zorbel
