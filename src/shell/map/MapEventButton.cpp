/*
 * Ties an event button to the update loop and passes its wish to be seen on to the map's button
 * handler. OnStart registers for ticks and OnDestroy gives the registration back; in between,
 * QelUpdate turns a tick into UpdateEvent.
 */
#include "shell/map/MapEventButton.h"

#include "foundation/Constants.h"
#include "foundation/loop/QelUpdateManager.h"
#include "shell/map/MapEventButtonHandler.h"
#include "shell/map/MapUI_FTUE.h"

namespace zorbel {

COMPONENT(MapEventButton);

bool MapEventButton::IgnoreClick() {
    return Constants::Levels::IsMap() && !MapUI_FTUE::IsFTUEFinished;
}

void MapEventButton::OnStart() {
    QelButtonInteractable::OnStart();
    updaterId = QelUpdateManager::Register(this, TICK_SECONDS, true);
}

void MapEventButton::OnDestroy() {
    updaterId = QelUpdateManager::DeRegister(updaterId);
    QelButtonInteractable::OnDestroy();
}

void MapEventButton::QelUpdate() {
    if (Owner().IsActive())
        UpdateEvent();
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
    // Without a handler hiding still works, by switching the object off, whereas ShowInRow then
    // does nothing.
    if (MapEventButtonHandler::HasInstance())
        MapEventButtonHandler::Instance()->HideBtn(this, toShow);
    else
        toShow->SetActive(false);
}

} // namespace zorbel
