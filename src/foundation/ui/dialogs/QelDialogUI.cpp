/*
 * Fills a message dialog from its options and then opens it. Each button gets a callback from
 * `ResultTaker`, so a click comes back through the base view, which calls `OnResult` here, raises
 * `Closed` and closes. The lesson overlay is optional: without its controller, `ShowOverlayButton`
 * does nothing.
 */
#include "foundation/ui/dialogs/QelDialogUI.h"

#include "foundation/QelLog.h"
#include "foundation/input/DisableQelEscape.h"
#include "foundation/ui/dialogs/OverlayButtonController.h"
#include "foundation/ui/dialogs/QelDialogButton.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/animation/Skeleton.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(QelDialogUI);

void QelDialogUI::Initialize(const DialogOptions& options) {
    // `OnCreate` of the base view turns the object off and finds the `tweener` that is needed
    // below.
    Owner().SetActive(true);
    closeButton->SetActive(options.showClose);
    disableEscape->SetEnabled(!options.showClose);
    titleTxt->Set(options.title);
    descriptionTxt->Set(options.text);
    if (options.icon)
        icon->sprite = options.icon;

    int buttonCount = 0;
    // Empty texts do not count: "", "Yes" and "No" give two buttons, and "Yes" is the first.
    for (const std::string& text : options.buttonsText)
        if (!text.empty())
            AddButton(text, buttonCount++ == 0);
    buttonParent->SetActive(buttonCount > 0);

    if (overlayBtnCtrl)
        overlayBtnCtrl->Reset();
    tweener->showEffect = options.showEffect;
    tweener->reportToFrostOverlay = options.showSnowFlake;
    if (options.showSnowFlake)
        tweener->SearchForRootCanvas();
    // Comes last, since it starts the show with the effect and overlay setting given above.
    Open(options.pivot);
}

void QelDialogUI::AddButton(const std::string& text, bool isFirst) {
    const auto button =
        Instantiate<QelDialogButton>(isFirst || !otherButtonPrefab ? buttonPrefab : otherButtonPrefab, buttonParent);
    button->Owner().SetActive(true);
    QelLog::Dbg("QelDialogUI. Setting button text:{}", text);
    button->Set(text, ResultTaker(), true);
}

void QelDialogUI::ShowOverlayButton(Ref<SceneObject> position, Action onClick, bool reverse) {
    if (overlayBtnCtrl)
        overlayBtnCtrl->Show(position, std::move(onClick), reverse);
}

void QelDialogUI::OnResult(const std::string& text) {
    QelLog::Dbg("QelDialogUI. Button clicked:{}", text);
}

} // namespace zorbel
