/*
 * Small scene parts that act when their object is enabled, pressed, updated or disabled. Two of
 * them hide their object on being enabled in a level it does not fit, one copies the ball count
 * into a label, and one holds the board's touches off. They share no fields and work through the
 * singletons they ask.
 */
#include "play/hud/SceneParts.h"

#include "foundation/Constants.h"
#include "platform/ui/Label.h"
#include "play/GameplayController.h"
#include "play/scene/GameSceneController.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {

COMPONENT(RestartLevelButton);
COMPONENT(BubbleCountUpdater);
COMPONENT(DisableGameTouch);
COMPONENT(GameTypeObject);

void RestartLevelButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    const bool loveTale = LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress;
    if (Constants::Levels::IsGame() && (WagerEventManager::IsWagerLevel || loveTale))
        Owner().SetActive(false);
}

void RestartLevelButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (GameSceneController::HasInstance())
        GameSceneController::Instance()->QuitAndRestartGameUsingLife();
}

void BubbleCountUpdater::QelUpdate() {
    if (GameplayController::HasInstance() && GameplayController::Instance()->txtRemainingBubble)
        countText->text = GameplayController::Instance()->txtRemainingBubble->text;
}

void DisableGameTouch::OnFrame() {
    // Set again every frame, since other code, such as LevelUpButton::ActivateScreen(), can switch
    // touches back on meanwhile.
    if (GameplayController::HasInstance())
        GameplayController::Instance()->SetIsGameTouchActive(false);
}

void DisableGameTouch::OnDisable() {
    if (GameplayController::HasInstance())
        GameplayController::Instance()->SetIsGameTouchActive(true);
}

void GameTypeObject::OnEnable() {
    // IsGame() is tested first, so the controller is asked for only in a game scene.
    if (Constants::Levels::IsGame() && GameplayController::Instance()->GetGameType() != gameType)
        Owner().SetActive(false);
}

} // namespace zorbel
