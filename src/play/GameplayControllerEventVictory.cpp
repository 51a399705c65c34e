/*
 * Plays out the win of a level that belongs to a story or a wager. Both victory sequences follow
 * the same path: the cannon's bubbles are pulled back, the win animation is waited out through
 * youWinAnimInProgress, BubbleShootEffect runs, CelebrateWin follows, and then each goes to its
 * own ending. The love-tale win is announced first by a routine that raises the flag and starts
 * the sequence; the wager sequence only waits on the flag.
 */
#include "play/GameplayController.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/ui/Label.h"
#include "play/GameplayAnimReporter.h"
#include "play/Panels.h"
#include "play/menus/WinMenuPopUp.h"
#include "play/menus/WinScreenAnimations.h"
#include "play/scene/GameSceneController.h"
#include "play/scene/GameplaySoundController.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/worlds/BranchPairSetup.h"
#include "story/lovetale/LoveTaleGameUIHandler.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {

/// A won love-tale level ends in the tale's own pop-up and advances the tale alone: no level progress is written.
Routine GameplayController::AnnounceLoveTaleVictoryCor() {
    CancelAim();
    gameEnded = levelCleared = true;
    co_await Seconds(1);
    // Raised before the sequence below is started, because that sequence waits for it to fall.
    youWinAnimInProgress = true;
    ShowWinBanner();
    QelExtensions::SafeSetActive(bottomBalls, false);
    LevelPlayMonitor::Instance()->LoveTaleLevelFinished(true, LevelSelectController::UsingLevelUp, currentScore);
    // Started and not awaited, so the announcement ends here while the sequence runs on by itself.
    StartRoutine(StartLoveTaleVictorySequence());
}

Routine GameplayController::StartLoveTaleVictorySequence() {
    co_await PullBackCannonBubbles();
    co_await Seconds(1.2);
    bubblesToAddInChest = remainBubbleShoot;
    co_await While([this] { return youWinAnimInProgress; });
    co_await BubbleShootEffect();
    CelebrateWin();
    SetEnableSpritePip(false);
    // Without both handlers and a tale in progress there is no pop-up and nothing is marked, but
    // the clean-up below still runs.
    if (LoveTaleGameUIHandler::HasInstance() && LoveTaleHandler::HasInstance() &&
        LoveTaleHandler::Instance()->loveTaleInProgress) {
        LoveTaleHandler::lastLevelWon = true;
        LoveTaleGameUIHandler::Instance()->ShowLevelWinPopup();
        LoveTaleHandler::Instance()->MarkLevelComplete();
    }
    EndFastForward();
    GameplayAnimReporter::Instance()->WinOver();
    if (txtRemainingBubble)
        ClosePanel(txtRemainingBubble->Owner());
    BranchPairSetup::ResetAllValue();
}

/// A won wager level advances the wager alone: the win menu shows three stars, and neither the level's score nor its
/// unlock nor any side reward is stored.
Routine GameplayController::StartVictorySequenceForWager() {
    // Marked before the first wait, so a sequence cut short later has still counted the level.
    WagerEventManager::Instance()->MarkLevelComplete();
    if (gameMode.IsPenguinTreatGameMode() || gameMode.IsNewDavedTreatGameMode()) {
        QelLog::Info("Added delay 0.8 seconds");
        co_await Seconds(0.8);
    } else {
        QelLog::Info("No delay");
    }
    co_await PullBackCannonBubbles();
    co_await While([this] { return youWinAnimInProgress; });
    co_await BubbleShootEffect();
    CelebrateWin();
    SetEnableSpritePip(false);
    GameplaySoundController::Instance()->PlayVictorySfx();
    co_await Seconds(0.7);
    co_await StartScoreMultiplier();

    canPlayNextLevel = false;
    // GetHighScore takes the larger of the stored score and this run's, so the label can show a
    // score that is not stored.
    if (txtHighScoreWinPopup)
        txtHighScoreWinPopup->text = std::to_string(GetHighScore());
    EndFastForward();
    gameSceneController->ShowWinMenu(false);
    gameSceneController->HandleShareButton(3, GlobalData::IsDragonLevel());
    gameSceneController->winMenuPopUp->SetScore(currentScore);
    GameplayAnimReporter::Instance()->WinOver();
    // The three is fixed and does not come from GetStar, so the score has no say in it.
    co_await RevealStars(3, 0, /*trophyAllowed=*/false);
    if (txtRemainingBubble)
        ClosePanel(txtRemainingBubble->Owner());
    gameSceneController->GetWinScreenAnimations()->HideBottomConfetti();
}

} // namespace zorbel
