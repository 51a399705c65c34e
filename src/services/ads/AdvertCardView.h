#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class QelText;

/// Draws the card that the local advert services open in place of an advert, and closes it when the player may.
class AdvertCardView : public Component {
public:
    Ref<SceneObject> card;
    Ref<QelText> countdown;
    Ref<SceneObject> waitNote;
    Ref<SceneObject> closeButton;
    Ref<SceneObject> continueButton;
    FIELDS(card, countdown, waitNote, closeButton, continueButton)

    void Close();
    ACTIONS(Close)

private:
    void OnFrame() override;

    int shownSeconds = -1;
};

} // namespace zorbel
