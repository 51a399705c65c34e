/*
 * Drives a map event button from a periodic tick registered in OnStart and dropped in OnDestroy.
 * For a countdown button the tick goes through RefreshCountdown, which shows or hides it by
 * TimeLeft and then runs OnEventLive or OnEventOver; UpdateEvent follows if the button is still
 * active. Placement is left to the MapEventButtonHandler.
 */
#include "shell/map/buttons/MapEventButton.h"

#include "foundation/Constants.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "shell/map/buttons/MapEventButtonHandler.h"
#include "shell/map/lessons/MapUI_FTUE.h"

namespace zorbel {

COMPONENT(MapEventButton);

bool MapEventButton::IgnoreClick() {
    return Constants::Levels::IsMap() && !MapUI_FTUE::IsFTUEFinished;
}

void MapEventButton::OnStart() {
    QelButtonInteractable::OnStart();
    updaterId = QelUpdateManager::Register(this, TICK_SECONDS, true);
    // Without this the button would stand in its initial state until the first tick.
    if (CountsDown())
        RefreshCountdown();
}

void MapEventButton::OnDestroy() {
    updaterId = QelUpdateManager::DeRegister(updaterId);
    QelButtonInteractable::OnDestroy();
}

void MapEventButton::QelUpdate() {
    if (!Owner().IsActive() && !(CountsDown() && TicksWhileHidden()))
        return;
    if (CountsDown())
        RefreshCountdown();
    // The countdown may have hidden it.
    if (Owner().IsActive())
        UpdateEvent();
}

void MapEventButton::RefreshCountdown() {
    const auto left = TimeLeft();
    if (!left) {
        if (Owner().IsActiveSelf())
            HideFromRow();
        // Runs even if the button was hidden already, so with TicksWhileHidden an override is
        // called on each tick while the event is over.
        OnEventOver();
        return;
    }
    ShowInRow();
    if (TimerText && left->Ticks() >= 0)
        TimerText->Set(TimeText(*left));
    OnEventLive();
}

std::string MapEventButton::TimeText(TimeSpan left) const {
    return QelExtensions::ToQelString(left);
}

void MapEventButton::ShowInRow() {
    ShowInRow(Owner());
}

void MapEventButton::ShowInRow(Ref<SceneObject> toShow) {
    if (MapEventButtonHandler::HasInstance())
        MapEventButtonHandler::Instance()->ShowBtn(this, toShow);
}

void MapEventButton::HideFromRow() {
    HideFromRow(Owner());
}

void MapEventButton::HideFromRow(Ref<SceneObject> toShow) {
    // With no handler the object is simply switched off, whereas ShowInRow then does nothing.
    if (MapEventButtonHandler::HasInstance())
        MapEventButtonHandler::Instance()->HideBtn(this, toShow);
    else
        toShow->SetActive(false);
}

} // namespace zorbel
