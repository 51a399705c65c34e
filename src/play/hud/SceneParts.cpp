#include "play/hud/SceneParts.h"

#include "foundation/Constants.h"
#include "platform/ui/Label.h"
#include "play/GameSceneController.h"
#include "play/GameplayController.h"

namespace zorbel {

COMPONENT(RestartLevelButton);
COMPONENT(BubbleCountUpdater);
COMPONENT(DisableGameTouch);
COMPONENT(GameTypeObject);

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
    if (GameplayController::HasInstance())
        GameplayController::Instance()->SetIsGameTouchActive(false);
}

void DisableGameTouch::OnDisable() {
    if (GameplayController::HasInstance())
        GameplayController::Instance()->SetIsGameTouchActive(true);
}

void GameTypeObject::OnEnable() {
    if (Constants::Levels::IsGame() && GameplayController::Instance()->GetGameType() != gameType)
        Owner().SetActive(false);
}

} // namespace zorbel
