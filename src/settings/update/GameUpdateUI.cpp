/*
 * Runs a short dialogue panel: opening it wires the next button, each step shows the text at
 * `txtIndex`, and past the last text the panel closes and destroys its object.
 */
#include "settings/update/GameUpdateUI.h"

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/AnimatedText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/G2UText.h"
#include "localization/TextStrings.h"
#include "platform/animation/Animator.h"

namespace zorbel {

COMPONENT(GameUpdateUI);

void GameUpdateUI::Show() {
    Initialize();
    Owner().SetActive(true);
    // The first text appears without a press, once the opening tween is done; until then the
    // button stays hidden.
    tweenMe->Show([this] {
        nextButton->Owner().SetActive(true);
        speechBubble->SetActive(true);
        UpdateInfo();
    });
}

void GameUpdateUI::Initialize() {
    nextButton->Owner().SetActive(false);
    // Removed first, so that a second `Show` does not make one press count twice.
    nextButton->RemoveOnClick(this);
    nextButton->AddOnClick(this, &GameUpdateUI::UpdateInfo);
    animatedText->Initialize({TextStrings::Get(TextId::ID_TUTORIAL_REBOUND_DESCRIPTION),
                              TextStrings::Get(TextId::ID_TUTORIAL_REBOUND_TITLE)});
}

void GameUpdateUI::UpdateInfo() {
    animatedText->UpdateText(txtIndex);
    if (txtIndex >= static_cast<int>(animatedText->txtArray.size())) {
        speechBubble->SetActive(false);
        if (const auto label = nextButton->GetComponentInChildren<G2UText>())
            label->Set(TextStrings::Get(TextId::ID_EXIT));
        Close();
        return;
    }
    if (animCtrl) {
        animCtrl->SetInteger("update", txtIndex);
        animCtrl->SetTrigger("change");
    }
}

void GameUpdateUI::Close() {
    // Destroyed only in the callback, so that the closing tween can finish.
    tweenMe->Close([this] { Destroy(Owner()); });
}

} // namespace zorbel
