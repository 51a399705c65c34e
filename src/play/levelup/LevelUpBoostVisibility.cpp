/*
 * Switches the level-up button between its locked, hidden state and its unlocked, visible one. A
 * second after the start it reads whether this level may offer the level-up and how many balls it
 * began with; each added bubble is then measured against that. Show() and Hide() both go through
 * Dress(), which keeps the visuals and isBoosterActivated in step. While the free level-up is
 * still due, Show() also opens the help screen, which holds back play until it reports that it is
 * done.
 */
#include "play/levelup/LevelUpBoostVisibility.h"

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "play/levelup/LevelUpMonitor.h"
#include "play/levelup/LevelUpTutorial.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/QelAudioSource.h"
#include "shell/SpriteLoader.h"
#include "shell/map/LevelSelectController.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {

COMPONENT(LevelUpBoostVisibility);

namespace {

/// By then the level has counted its start and dealt its balls.
constexpr float READ_LEVEL_DELAY = 1;
constexpr float PARTICLES_DELAY = 1;
constexpr Vec2 ICON_SIZE{94, 94};

bool IsEventLevel() {
    return WagerEventManager::IsWagerLevel || LoveTaleHandler::Instance()->loveTaleInProgress;
}

// Help needs an early enough level, a free level-up not yet taken, and a game still running with
// at least two balls left.
bool IsHelpDue(const GameplayController& level) {
    return GlobalData::Level <= UnlockManager::MAX_LEVEL_CAP_FREE_LEVELUP && !UnlockManager::GetLevelUpStatus() &&
           !level.isGameAboutToWin && !level.gameEnded && level.remainBubbleShoot > 1;
}

/// The button runs level-up play, which lasts to the end of the level: on a double-boss level, through the change
/// of boards as well.
bool IsChangingBoardsInLevelUp(const GameplayController& level) {
    // OnBubbleAdded() would otherwise hide the button here, because the game may not count as
    // active between the two boards.
    return LevelSelectController::UsingLevelUp && level.isGameAboutToWin && GlobalData::IsDragonDoubleBossLevel() &&
           !LevelSelectController::IsSecondWitchAttack;
}

} // namespace

void LevelUpBoostVisibility::OnCreate() {
    content->Owner().SetActive(false);
    levelUpIconImage->sprite = SpriteLoader::Instance()->GetLevelUpIcon();
    // With no valid level the whole object goes off, and Show() then returns at its first test.
    Owner().SetActive(GlobalData::IsValidLevel());
}

void LevelUpBoostVisibility::OnStart() {
    Hide();
    // Until this has run, canShowLevelUp is false, so OnBubbleAdded() does not bring the button
    // out by itself.
    Tween::Delay(this, READ_LEVEL_DELAY, [this] { ReadLevel(); });
}

void LevelUpBoostVisibility::ReadLevel() {
    if (!GlobalData::IsValidLevel())
        return;
    canShowLevelUp = LevelUpMonitor::Instance()->CheckLevelUpPopup(GlobalData::Level);
    if (GameplayController::HasInstance())
        origBubble = GameplayController::Instance()->remainBubbleShoot;
}

bool LevelUpBoostVisibility::IsBallsBelowCertainLevel() const {
    // Multiplying avoids the rounding of an integer division. From 50 balls, 17 left gives 51 and
    // is not yet low, while 16 gives 48 and is.
    return 3 * GameplayController::Instance()->remainBubbleShoot < origBubble;
}

void LevelUpBoostVisibility::OnBubbleAdded() {
    const auto level = GameplayController::Instance();
    const bool shown = content->Owner().IsActiveSelf();
    if (canShowLevelUp && !shown && level->IsGameTouchable() && IsBallsBelowCertainLevel()) {
        Show();
    } else if (shown && !level->IsGameActive() && !IsChangingBoardsInLevelUp(*level)) {
        // The help screen is a separate object, so hiding the button does not close it.
        Hide();
        ForceHideLevelUpScreen();
    }
    // Comes after Show(), whose Dress() switches this animator on; during level-up play it has to
    // stay off.
    if (LevelSelectController::UsingLevelUp)
        levelupUnlocked->SetEnabled(false);
}

void LevelUpBoostVisibility::Show() {
    // An event's level is no place for the help, and the button is not shown unexplained.
    if (!Owner().IsActiveSelf() || (IsEventLevel() && !UnlockManager::GetLevelUpStatus()))
        return;
    // Tested before Dress() sets the flag, so the sound plays when the button comes out and not on
    // repeated calls.
    if (!isBoosterActivated)
        audioSource->Play(BaseManager::Instance()->sfxBoosts.levelUpActive);
    Dress(true);
    Tween::Delay(this, PARTICLES_DELAY, [this] { particlesLevelup->SetActive(true); });
    if (IsHelpDue(*GameplayController::Instance()))
        ShowHelp();
}

void LevelUpBoostVisibility::Hide() {
    audioSource->Stop();
    Dress(false);
    levelUpIconImage->Owner().SetLocalScale(1);
    particlesLevelup->SetActive(false);
}

// Sets every part for either state, so it can be called repeatedly and from any earlier state.
void LevelUpBoostVisibility::Dress(bool shown) {
    levelUpIconImage->Owner().Rect()->SetSizeDelta(ICON_SIZE);
    levelUpIconImage->GetComponent<Button>()->SetEnabled(shown);
    levelUpIconImage->material = levelUpButtonBase->material = shown ? matUnlocked : matLocked;
    levelupUnlocked->SetEnabled(shown);
    content->Owner().SetActive(shown);
    isBoosterActivated = shown;
}

void LevelUpBoostVisibility::ShowHelp() {
    // Board and button are locked and released together. The lambda holds both itself and needs no
    // `this`, since the help screen calls it later.
    const auto allowPlay = [level = GameplayController::Instance(), button = levelUpBtn](bool allowed) {
        level->SetIsGameTouchActive(allowed);
        button->SetInteractable(allowed);
    };
    allowPlay(false);
    LevelHelpScreen->Owner().SetActive(true);
    LevelHelpScreen->GetLevelUpData([allowPlay] { allowPlay(true); }, levelUpIconImage->sprite);
}

bool LevelUpBoostVisibility::IsLevelUpHelpScreenActivated() const {
    return LevelHelpScreen->Owner().IsActiveSelf();
}

void LevelUpBoostVisibility::ForceHideLevelUpScreen() {
    LevelHelpScreen->Owner().SetActive(false);
}

} // namespace zorbel
