#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class QelText;

/// Knows whether a golden pin can still be won.
struct FirstPinMessageHandler {
    /// Whether the level queued on the map, or else the current one, has never been played.
    static bool CanShowFirstPinInfo(bool isOnMap);
};

/// The note that a first-try win of the newest level earns a golden pin, or that the pin is about to be lost.
class FirstTimePinUI : public Component {
public:
    Ref<SceneObject> firstTimeGoldPinMessageContainer;
    /// On the map's pre-level pop-up rather than in a level.
    bool isOnMap = false;
    Ref<QelText> levelNumber;
    MaybeRef<QelText> firstPinLossMessage;
    FIELDS(firstTimeGoldPinMessageContainer, isOnMap, levelNumber, firstPinLossMessage)

private:
    void OnEnable() override;
};

} // namespace zorbel
