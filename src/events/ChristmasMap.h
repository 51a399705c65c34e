#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "shell/map/MapUI.h"

#include <string>
#include <vector>

namespace zorbel {

class QelButtonInteractable;
class Skeleton;

/// Snow over the map in the Christmas season; outside it, the object goes.
class ChristmasTime : public Component {
public:
    Ref<SceneObject> snowEffects;
    FIELDS(snowEffects)

protected:
    void OnStart() override;
};

/// The Christmas offer on the map: gift buttons that sell the Christmas pack, shown on the map's own page in the
/// season, beside the player's character in its first costume, cheering.
class ChristmasSpecial : public Component {
public:
    std::vector<Ref<QelButtonInteractable>> giftButtons;
    MaybeRef<Skeleton> skeletonAnimation;
    FIELDS(giftButtons, skeletonAnimation)

    void BtnEvent_Gift();
    /// Dresses the figure as the player's character and has it cheer.
    void UpdateCharacterSkeleton();
    ACTIONS(BtnEvent_Gift)

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Cheer(std::string animation);

    /// The gifts stand only on the map's own page.
    void ToggleGiftBox(MapUI::Screen screen);

    bool initialize = false;
};

} // namespace zorbel
