/*
 * Runs the introduction to the level-up as a chain of clicks, each hiding one hint and showing the
 * next. GetLevelUpData supplies the icon and the exit action, OnTutorialClick swaps the button
 * hint for the pop-up, and OnFreeClick switches the level-up on, closes everything and runs the
 * exit action.
 */
#include "play/levelup/LevelUpTutorial.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(LevelUpTutorial);

void LevelUpTutorial::GetLevelUpData(Action onExit, Sprite icon) {
    PopUpIcon->sprite = icon;
    OnExit = std::move(onExit);
}

void LevelUpTutorial::OnStart() {
    thisTweener = GetComponent<PlaneTweener>();
    LevelUpBtnTutorial->SetActive(true);
    LevelUpAnim->SetTrigger("LevelUp");
}

void LevelUpTutorial::OnFrame() {
    // The help must not outlive the game it explains, so this is polled each frame.
    if (GameplayController::HasInstance() && GameplayController::Instance()->gameEnded)
        Owner().SetActive(false);
}

void LevelUpTutorial::OnTutorialClick() {
    LevelUpBtnTutorial->SetActive(false);
    PressFreeLevelUpTutorial->SetActive(true);
    LevelUpAnim->SetTrigger("FreeLevelUp");
    LevelUpPopUp->SetActive(true);
}

void LevelUpTutorial::OnFreeClick() {
    UnlockManager::SetLevelUpStatus(true);
    PressFreeLevelUpTutorial->SetActive(false);
    LevelSelectController::UsingLevelUp = true;
    GameplayController::Instance()->RefreshLevelUpMinBalls();
    LevelUpPopUp->SetActive(false);
    thisTweener->Close();
    // The action is optional; an empty one is skipped.
    if (OnExit)
        OnExit();
}

} // namespace zorbel
