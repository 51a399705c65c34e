/*
 * Fills the buy view from its options and opens it as the last step, when texts, ribbon and host
 * are already in place.
 */
#include "shell/dialogs/QelBuyDialogUI.h"

#include "foundation/ui/dialogs/QelDialogButton.h"
#include "foundation/ui/text/QelText.h"
#include "platform/animation/Skeleton.h"
#include "platform/ui/Image.h"
#include "presentation/audio/BaseManager.h"

namespace zorbel {

COMPONENT(QelBuyDialogUI);

void QelBuyDialogUI::Initialize(const BuyDialogOptions& options) {
    Owner().SetActive(true);
    if (options.icon)
        icon->sprite = options.icon;
    titleText->Set(options.title);
    descriptionText->Set(options.description);
    // The button reports its result through the taker, and its caption, the price, is that result.
    buyButton->Set(options.price, ResultTaker());
    bonusCoinTxt->Set(options.bonusCoin);
    ribbon->SetActive(options.showRibbon);
    // The sound belongs to the ribbon, and is skipped where no audio manager exists.
    if (options.showRibbon && BaseManager::HasInstance()) {
        const auto sounds = BaseManager::Instance();
        sounds->CreatePlayAudioObject(sounds->sfxUI.coinSalePopUp);
    }
    // The host is optional in the template, so both branches test for it: an empty name hides it,
    // and another name is played as a loop.
    if (hostSkeleton && options.hostAnimName.empty())
        hostSkeleton->Owner().SetActive(false);
    else if (hostSkeleton)
        hostSkeleton->SetAnimation(options.hostAnimName, true);
    Open(options.pivot);
}

} // namespace zorbel
