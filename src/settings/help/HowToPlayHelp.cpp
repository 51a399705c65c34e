#include "settings/help/HowToPlayHelp.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "localization/G2UText.h"

namespace zorbel {

COMPONENT(HowToPlayHelp);
COMPONENT(HowToPlayHelpButton);

void HowToPlayHelp::Init() {
    myTweener->Owner().SetActive(false);
}

void HowToPlayHelp::ShowAction(Action onClose) {
    // The card may have been closed in another language; its other rules follow the language by themselves.
    howToPlay->Refresh();
    birdHelp->SetActive(true);
    this->onClose = std::move(onClose);
    myTweener->Owner().SetActive(true);
    myTweener->Show();
}

void HowToPlayHelp::Close() {
    myTweener->Close([self = Ref(this)] {
        if (self && self->onClose)
            self->onClose();
    });
}

void HowToPlayHelpButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (const auto card = HowToPlayHelp::Instance())
        card->ShowAction({});
}

} // namespace zorbel
