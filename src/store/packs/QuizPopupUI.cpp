/*
 * Runs the quiz pop-up, from its hidden start to one of two endings. OnCreate hides the tweened
 * panel until Show brings it in, and enabling the object starts both boost lessons. A right answer
 * opens the purchase of the welcome pack, a wrong one is added to the stored count and explained
 * in a dialog, and both then close the pop-up.
 */
#include "store/packs/QuizPopupUI.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/TextStrings.h"
#include "platform/animation/Animator.h"
#include "platform/storage/Prefs.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"
#include "store/billing/BillingManager.h"
#include "store/screens/BuyDialog.h"

namespace zorbel {

COMPONENT(QuizPopupUI);

namespace {

// The index and the flag are set before the animator is enabled, so that it starts in the right
// lesson.
void PlayLesson(const MaybeRef<Animator>& animator, int index) {
    if (!animator)
        return;
    animator->SetInteger(QuizPopupUI::AnimTutorialIndex, index);
    animator->SetBool(QuizPopupUI::AnimPlayBool, true);
    animator->SetEnabled(true);
}

} // namespace

int QuizPopupUI::QuizFail() {
    return Prefs::GetInt(PP_KEY_QUIZ_FAIL_NUMBER, 0);
}

void QuizPopupUI::SetQuizFail(int count) {
    Prefs::SetInt(PP_KEY_QUIZ_FAIL_NUMBER, count);
}

void QuizPopupUI::OnCreate() {
    // A tweener set in the template wins; otherwise one is searched for among the children.
    if (!Tweener)
        Tweener = Owner().GetComponentInChildren<PlaneTweener>(Search::All);
    if (Tweener)
        Tweener->Owner().SetActive(false);
}

void QuizPopupUI::OnEnable() {
    PlayLesson(BombAnimator, BombIndex);
    PlayLesson(FireBallAnimator, FireBallIndex);
}

void QuizPopupUI::Show() {
    Owner().SetActive(true);
    if (Tweener)
        Tweener->Show();
}

void QuizPopupUI::OnCorrectAnswer() {
    BuyDialog::BuyItem(BillingManager::Ids::WELCOME_PACK, {}, {}, false, "Quiz");
    Close();
}

void QuizPopupUI::OnWrongAnswer() {
    SetQuizFail(QuizFail() + 1);
    // Without the sprite loader the dialog is shown with an empty icon.
    const Sprite icon = SpriteLoader::HasInstance() ? SpriteLoader::Instance()->itemSprites.Exclamation : Sprite();
    QelDialog::Instance()->Show({.text = TextStrings::Get(TextId::ID_QUIZ_WRONG_INFO),
                                 .title = TextStrings::Get(TextId::ID_QUIZ_WRONG_TITILE),
                                 .buttonsText = {TextStrings::Get(TextId::ID_OK)},
                                 .icon = icon});
    Close();
}

// The tween destroys the pop-up when it has played; without a tweener the object is destroyed
// directly.
void QuizPopupUI::Close() {
    if (Tweener)
        Tweener->CloseDestroy();
    else
        Destroy(Owner());
}

} // namespace zorbel
