#pragma once

#include "foundation/QelSingleton.h"

#include <vector>

namespace zorbel {

class MapEventButton;

/// Keeps the rows of the map's event buttons: a left and a right column and a centre row. Movable buttons are shared
/// out between the columns so that neither grows much longer than the other.
class MapEventButtonHandler : public QelSingletonScene<MapEventButtonHandler> {
public:
    Ref<SceneObject> LeftUIParent, RightUIParent;
    FIELDS(LeftUIParent, RightUIParent)

    std::vector<Ref<MapEventButton>> leftRowBtns, rightRowBtns, midrowBtns;
    /// Every movable button that is shown, in the order in which each was first shown.
    std::vector<Ref<MapEventButton>> movingObject;

    /// Places the button and activates `toShow`, usually its own object. Only the first call does anything.
    void ShowBtn(Ref<MapEventButton> button, Ref<SceneObject> toShow);
    void HideBtn(Ref<MapEventButton> button, Ref<SceneObject> toShow);
    /// Shares the movable buttons out again between the columns.
    void UpdateMovingButtons();

private:
    bool IsInARow(const Ref<MapEventButton>& button) const;
};

} // namespace zorbel
