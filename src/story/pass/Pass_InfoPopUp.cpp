/*
 * Shows the pass's info, start or end pop-up with the time left, and destroys it once its closing
 * tween is done. The Show methods decide whether an offer follows, and ClosePopUp acts on that.
 */
#include "story/pass/Pass_InfoPopUp.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(Pass_InfoPopUp);

void Pass_InfoPopUp::Show() {
    // Fills the timer before the pop-up appears, without waiting for the next update.
    QelUpdate();
    tweener->Show();
}

void Pass_InfoPopUp::ShowEventStartPopUp(bool eventStart) {
    Show();
    canOpenPurchasePopUp = eventStart;
}

void Pass_InfoPopUp::ShowEventEndPopUp() {
    const bool bought = ZidivuvIrirManager::Instance()->IsPassPurchased();
    ShowEventStartPopUp(!bought);
    if (descText)
        descText->Set(TextStrings::Get(bought ? TextId::ID_ZIDIVUV_IRIR_DESC_4 : TextId::ID_ZIDIVUVIRIR_END2));
}

void Pass_InfoPopUp::QelUpdate() {
    if (timer)
        timer->Set(QelExtensions::ToQelString(ZidivuvIrirManager::Instance()->GetTimeRemaining()));
}

void Pass_InfoPopUp::ClosePopUp() {
    // Copied now because the pop-up may be gone when the tween ends; the offer is made even then.
    const bool offer = canOpenPurchasePopUp;
    const Ref<SceneObject> self = Owner();
    tweener->Close([self, offer] {
        if (self)
            Destroy(self);
        if (offer)
            ZidivuvIrirManager::Instance()->ShowZidivuvIrirPurchasePopUp();
    });
}

} // namespace zorbel
