/*
 * Chooses between the level-up button and the video boost whenever the board reports an added
 * bubble. CheckPreference() first lets the level-up button update itself, then rules out the cases
 * in which no video may be offered, and leaves the rest to ChooseOffers(). A separate event, for a
 * level about to be won, withdraws offers after a short delay.
 */
#include "play/levelup/InGameBoostUpManager.h"

#include "board/BubbleBoard.h"
#include "platform/tween/Tween.h"
#include "play/GameplayController.h"
#include "play/levelup/LevelUpBoostVisibility.h"
#include "services/ads/offers/FreeBoostButton.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(InGameBoostUpManager);

namespace {

constexpr int FEW_MISSES = 3;
constexpr float ABOUT_TO_WIN_DELAY = 0.25f;

} // namespace

void InGameBoostUpManager::OnEnable() {
    BubbleBoard::BubbleAdded.AddOnce(this, &InGameBoostUpManager::OnBubbleAdded);
    BubbleBoard::GameAboutToWin.AddOnce(this, &InGameBoostUpManager::OnGameaboutToWin);
}

void InGameBoostUpManager::OnDisable() {
    // The events belong to the BubbleBoard class and not to one board, so a disabled manager has
    // to take itself off them.
    BubbleBoard::BubbleAdded.RemoveAll(this);
    BubbleBoard::GameAboutToWin.RemoveAll(this);
}

void InGameBoostUpManager::CheckPreference() {
    // Must come first: it may show or hide the button, and the choices below read the resulting
    // state.
    levelUpBoostVisibility->OnBubbleAdded();
    const auto level = GameplayController::Instance();
    if (LevelSelectController::UsingLevelUp || level->remainBubbleShoot <= 1 || level->isGameAboutToWin) {
        freeBoostButton->ForcedDisableButton();
    } else if (levelUpBoostVisibility->IsLevelUpHelpScreenActivated()) {
        levelUpBoostVisibility->Show();
        freeBoostButton->ForcedDisableButton();
    } else {
        ChooseOffers(*level);
    }
}

void InGameBoostUpManager::ChooseOffers(const GameplayController& level) {
    LevelUpBoostVisibility& levelUp = *levelUpBoostVisibility;
    // A button already out is left alone here. Otherwise low balls bring it out if the level
    // allows it, and a player with at most three misses has it put away.
    if (!levelUp.IsBoosterActive()) {
        if (levelUp.IsBallsBelowCertainLevel() && level.CanShowLevelUPBooster())
            levelUp.Show();
        else if (level.IsMinBallsArePlayed() && level.missThrowCount <= FEW_MISSES)
            levelUp.Hide();
    }
    if (level.CanShowVideoBooster() && !freeBoostButton->isActive)
        freeBoostButton->Show();
    // With no video to offer, the level-up is all the help there is.
    if (level.IsMinBallsArePlayed() && !freeBoostButton->isActive && !levelUp.IsBoosterActive() &&
        levelUp.IsBallsBelowCertainLevel() && !levelUp.IsLevelUpHelpScreenActivated())
        levelUp.Show();
}

void InGameBoostUpManager::OnGameaboutToWin() {
    // The state is read again when the delay ends: if the win still stands, the video button goes,
    // otherwise the help screen does.
    Tween::Delay(this, ABOUT_TO_WIN_DELAY, [this] {
        if (GameplayController::HasInstance() && GameplayController::Instance()->isGameAboutToWin)
            freeBoostButton->ForcedDisableButton();
        else if (levelUpBoostVisibility)
            levelUpBoostVisibility->ForceHideLevelUpScreen();
    });
}

} // namespace zorbel
