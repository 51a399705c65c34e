#include "events/thief/CatchTheThiefEventOverlay.h"

#include "events/thief/CatchTheMinionPopupUI.h"
#include "events/thief/CatchTheThiefController.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/ShowAdPopup.h"

namespace zorbel {

COMPONENT(CatchTheThiefEventOverlay);

bool CatchTheThiefEventOverlay::IsEventIntroShown() {
    return CatchTheThiefController::HasInstance() && CatchTheThiefController::Instance()->IsEventIntroShown();
}

void CatchTheThiefEventOverlay::OnStart() {
    MapEventButton::OnStart();
    if (IsEventIntroShown())
        ShowInRow();
    else
        HideFromRow();
    CatchTheThiefController::EventStarted.Remove(this, &CatchTheThiefEventOverlay::OnEventStarted);
    CatchTheThiefController::EventStarted.Add(this, &CatchTheThiefEventOverlay::OnEventStarted);
}

void CatchTheThiefEventOverlay::OnDestroy() {
    MapEventButton::OnDestroy();
    CatchTheThiefController::EventStarted.Remove(this, &CatchTheThiefEventOverlay::OnEventStarted);
}

void CatchTheThiefEventOverlay::UpdateEvent() {
    if (!IsEventIntroShown()) {
        HideFromRow();
        return;
    }
    ShowInRow();
    const auto controller = CatchTheThiefController::Instance();
    const auto left = controller->GetTimeRemaining();
    if (!controller->IsRewardGiven() && left.Ticks() >= 0)
        TimerText->Set(QelExtensions::ToQelString(left));
}

void CatchTheThiefEventOverlay::OnClick() {
    if (IgnoreClick())
        return;
    MapEventButton::OnClick();
    // Straight to the information, whatever the thief is doing: the controller's own entry asks that he sleeps.
    const auto original = PopUpAssetLoader::GetCatchTheThiefPopup();
    if (!original || !ShowAdPopup::HasInstance())
        return;
    const auto popup = QelExtensions::OpenUnder(original, ShowAdPopup::Instance()->CatchTheThiefPopUpParent);
    if (const auto view = popup->GetComponent<CatchTheMinionPopupUI>())
        view->ShowEventInfoPopUp();
}

} // namespace zorbel
