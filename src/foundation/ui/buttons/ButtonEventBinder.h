#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class QelButtonInteractable;

/// Gives a button its action and keeps it locked for a while, so that a lesson is not tapped away unread.
class ButtonEventBinder : public Component {
public:
    Ref<QelButtonInteractable> button;
    FIELDS(button)

    /// The button is unlocked and shown after that many real seconds.
    void BindEvent(Action onClick, float dealyEnableDuataion);

private:
    void OnStart() override;

    bool unlocked = false;
};

} // namespace zorbel
