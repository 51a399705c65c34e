#pragma once

#include "platform/scene/ActionList.h"

namespace zorbel {

class PlaneTweener;
class QelButtonInteractable;

/// Tells the player that a new version is out, and leads to the game's page in the store.
class UpdateUIContent : public Component {
public:
    Ref<QelButtonInteractable> btnClose;
    Ref<PlaneTweener> planeTweener;
    /// Called once it has closed.
    ActionList<> onClose;
    FIELDS(btnClose, planeTweener, onClose)

    void Show(bool showCloseButton);
    void Close();
    void ShowStorePage();
    ACTIONS(Show, Close, ShowStorePage)
};

} // namespace zorbel
