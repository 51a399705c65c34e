#pragma once

#include "foundation/loop/QelUpdater.h"
#include "shell/map/scroll/PanelButton.h"

#include <optional>
#include <string>

namespace zorbel {

class Animator;
class Image;
class MoveMeManipulated;
class NeverlandLockedUI;
class NeverlandPreRollUI;

/// The map's tab of the endless mode. It shows the ticket filling up, and opens the pre-roll or the locked notice.
class NeverlandButton : public PanelButton, public IUpdate {
public:
    std::string resourceName = "NeverlandPreRoll[Off]";
    Ref<SceneObject> preRollParent;
    Ref<NeverlandLockedUI> lockedUI;
    Ref<Animator> ticketAnimation;
    Ref<Image> ticketImage;
    Ref<MoveMeManipulated> ticketMover;
    Ref<SceneObject> wings;
    FIELDS(resourceName, preRollParent, lockedUI, ticketAnimation, ticketImage, ticketMover, wings)

    /// The share of the ticket that is drawn while the next one is that many hours away. It grows by quarters.
    static float TicketFill(double hoursLeft);

    /// Redraws the ticket.
    void Initialize();
    /// The map has come to the endless panel.
    void FireClick(bool forced);
    void HideNeverlandUI();
    /// Made, inactive, when there is none.
    Ref<NeverlandPreRollUI> neverlandPreRollUI();
    void FlyTicketToDestination(Ref<SceneObject> destination, Action callback);
    void UpdateTicketLayer(bool enable, int sortingOrder);
    void QelUpdate() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    bool isLocked = true;
    /// A ticket is held and shown.
    bool isUnlocked = false;
    std::optional<int> updaterIndex;
    Ref<NeverlandPreRollUI> preRoll;
};

} // namespace zorbel
