/*
 * Puts the thief's countdown on the map button and opens his information popup on a tap. The base
 * button drives the start, destroy and click hooks, while TimeLeft reads the controller and
 * EventStarted brings the button into its row.
 */
#include "events/thief/CatchTheThiefEventOverlay.h"

#include "events/thief/CatchTheMinionPopupUI.h"
#include "events/thief/CatchTheThiefController.h"
#include "foundation/utility/QelExtensions.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(CatchTheThiefEventOverlay);

// Empty until a live chase has had its intro shown. Once the reward is given the span is -1
// instead of the remaining time.
std::optional<TimeSpan> CatchTheThiefEventOverlay::TimeLeft() const {
    if (!CatchTheThiefController::HasInstance() || !CatchTheThiefController::Instance()->IsEventIntroShown())
        return std::nullopt;
    const auto controller = CatchTheThiefController::Instance();
    return controller->IsRewardGiven() ? TimeSpan(-1) : controller->GetTimeRemaining();
}

void CatchTheThiefEventOverlay::OnStart() {
    MapEventButton::OnStart();
    // Removing first leaves one subscription even if OnStart runs again.
    CatchTheThiefController::EventStarted.Remove(this, &CatchTheThiefEventOverlay::OnEventStarted);
    CatchTheThiefController::EventStarted.Add(this, &CatchTheThiefEventOverlay::OnEventStarted);
}

void CatchTheThiefEventOverlay::OnDestroy() {
    MapEventButton::OnDestroy();
    // EventStarted is static and outlives the button, so a handler left in it would point to a
    // destroyed object.
    CatchTheThiefController::EventStarted.Remove(this, &CatchTheThiefEventOverlay::OnEventStarted);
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
