/*
 * Turns the lesson to one fixed page in a routine spread over frames: play flag off and texts
 * swapped first, then the page index and the flag on again.
 */
#include "settings/help/TutorialAnimController.h"

#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "platform/animation/Animator.h"
#include "presentation/audio/BaseManager.h"

namespace zorbel {

COMPONENT(TutorialAnimController);

void TutorialAnimController::ChangedTutorial() {
    StartRoutine(TurnPage());
}

Routine TutorialAnimController::TurnPage() {
    co_await NextFrame();
    animCtrl->SetBool(std::string(AnimPlayBool), false);
    headerTxt->Set(TextStrings::Get(TextId::ID_CANCEL_AIM_TITLE));
    descriptionTxt->Set(TextStrings::Get(TextId::ID_CANCEL_AIM_DESCRIPTION));
    if (BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(BaseManager::Instance()->sfxUI.swap);
    // Holds the flag off for a frame, so that the animator can see it drop before it rises with
    // the new index.
    co_await NextFrame();
    animCtrl->SetInteger(std::string(AnimTutorialIndex), CANCEL_AIM_INDEX);
    animCtrl->SetBool(std::string(AnimPlayBool), true);
}

} // namespace zorbel
