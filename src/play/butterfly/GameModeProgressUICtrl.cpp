/*
 * Turns the row of the baby's current cell into a share of the board's height and shows it on the
 * bar. Initialize resets the bar, and OnFixedStep picks up the baby once the board has one, then
 * raises the bar while the level is running. On other kinds of level both return at once.
 */
#include "play/butterfly/GameModeProgressUICtrl.h"

#include "board/BubbleBoard.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "play/GameplayController.h"
#include "play/butterfly/BabyButterfly.h"

namespace zorbel {

COMPONENT(GameModeProgressUICtrl);

namespace {

bool IsButterflyLevel() {
    return GameplayController::HasInstance() &&
           GameplayController::Instance()->levelType == LevelType::LeadTheButterfly;
}

} // namespace

void GameModeProgressUICtrl::Initialize() {
    if (!IsButterflyLevel())
        return;
    for (const auto& mascot : leadTheBeeMascots)
        mascot->SetActive(true);
    progressBar->SetCurValue(0);
}

float GameModeProgressUICtrl::GetProgressValue() const {
    return progressBar->CurValue();
}

void GameModeProgressUICtrl::OnFixedStep() {
    if (!IsButterflyLevel())
        return;
    const auto level = GameplayController::Instance();
    // Tried again on later steps until the board has a baby. maxVal is set together with it, so
    // the division below does not meet its initial 0.
    if (const auto board = level->GetBubbleBoard(); board && !beeAgent) {
        beeAgent = board->babyButterfly;
        maxVal = static_cast<float>(board->RowCount);
    }
    if (!beeAgent || !level->gameStarted || level->gamePaused || level->gameEnded || !beeAgent->HasEntered())
        return;
    // Row 0 is the top: with 10 rows, row 7 gives 0.3 and row 0 gives 1. A way round that leads
    // down gives a smaller share, which the test below ignores.
    const float climbed = (maxVal - static_cast<float>(beeAgent->CurrentNode.y)) / maxVal;
    if (climbed > prevPercentage) {
        prevPercentage = climbed;
        progressBar->SetCurValue(climbed);
    }
}

} // namespace zorbel
