#include "story/wager/WagerEventBtn.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "story/wager/WagerEventManager.h"

namespace zorbel {

COMPONENT(WagerEventBtn);

void WagerEventBtn::OnEnable() {
    MapEventButton::OnEnable();
    ShowBtn();
}

void WagerEventBtn::ShowBtn() {
    if (WagerEventManager::Instance()->IsEventLive())
        ShowInRow();
    else
        HideFromRow();
}

void WagerEventBtn::UpdateEvent() {
    const auto wager = WagerEventManager::Instance();
    // Through the handler, so that the next re-lay of the columns does not bring it back.
    if (!wager->IsEventLive()) {
        HideFromRow();
        return;
    }
    timerText->Set(QelExtensions::ToQelString(wager->GetTimeRemaining()));
}

void WagerEventBtn::OnClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    WagerEventManager::Instance()->ShowEventPopUp();
}

} // namespace zorbel
