/*
 * Places the map's event buttons in their rows and takes them out again. ShowBtn puts a fixed
 * button straight into its row and a movable one into movingObject, from which UpdateMovingButtons
 * deals the movable ones out to the left and right columns. A placed movable button is therefore
 * listed twice, in its column and in movingObject, and HideBtn has to clear both.
 */
#include "shell/map/buttons/MapEventButtonHandler.h"

#include "shell/map/buttons/MapEventButton.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MapEventButtonHandler);

namespace {

using Row = std::vector<Ref<MapEventButton>>;

bool Contains(const Row& row, const Ref<MapEventButton>& button) {
    return std::find(row.begin(), row.end(), button) != row.end();
}

bool Erase(Row& row, const Ref<MapEventButton>& button) {
    return std::erase(row, button) > 0;
}

} // namespace

bool MapEventButtonHandler::IsInARow(const Ref<MapEventButton>& button) const {
    return Contains(leftRowBtns, button) || Contains(rightRowBtns, button) || Contains(midrowBtns, button);
}

void MapEventButtonHandler::ShowBtn(Ref<MapEventButton> button, Ref<SceneObject> toShow) {
    // A countdown button asks to be shown on each live tick, so one that is already placed must be
    // passed over or it would be listed again and again.
    if (IsInARow(button))
        return;
    switch (button->GetEventVButtonType()) {
    case EventButtonType::LeftRight: movingObject.push_back(button); break;
    case EventButtonType::Left: leftRowBtns.push_back(button); break;
    case EventButtonType::Right: rightRowBtns.push_back(button); break;
    case EventButtonType::Center: midrowBtns.push_back(button); break;
    }
    // A movable button is activated by UpdateMovingButtons instead, once it has its column.
    if (button->GetEventVButtonType() != EventButtonType::LeftRight)
        toShow->SetActive(true);
    UpdateMovingButtons();
}

void MapEventButtonHandler::UpdateMovingButtons() {
    for (const auto& button : movingObject) {
        // With one fixed button on the left and none on the right, the first movable button finds
        // 1 > 0 and goes right.
        const auto left = leftRowBtns.size(), right = rightRowBtns.size();
        Erase(leftRowBtns, button);
        Erase(rightRowBtns, button);
        // A tie goes left.
        const bool toRight = left > right;
        auto& object = button->Owner();
        object.SetParent(toRight ? RightUIParent : LeftUIParent, Keep::World);
        object.SetAsLastSibling();
        (toRight ? rightRowBtns : leftRowBtns).push_back(button);
        if (!object.IsActive())
            object.SetActive(true);
    }
}

// A hidden movable button leaves the queue as well, or the next re-lay would bring it back, and showing it again would
// queue it twice.
void MapEventButtonHandler::HideBtn(Ref<MapEventButton> button, Ref<SceneObject> toShow) {
    // A button stands in one row at most, so the search ends at the first hit.
    if (!Erase(leftRowBtns, button) && !Erase(rightRowBtns, button))
        Erase(midrowBtns, button);
    if (button->GetEventVButtonType() == EventButtonType::LeftRight) {
        std::erase(movingObject, button);
        button->Owner().SetParent(Owner(), Keep::World);
    }
    toShow->SetActive(false);
}

} // namespace zorbel
