#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Math.h"
#include "story/lantern/LanternPet.h"

namespace zorbel {

/// The lantern pet that accompanies the player in a level.
// TODO(story): the pet, its charge and its tutorial. Until then it is switched off.
class LanternHandler : public QelSingletonScene<LanternHandler> {
public:
    MaybeRef<LanternPet> lanternPet;
    bool IsTutorialActive = false;
    float IncrementalPercentage = 1;
    float WinLossFactor = 1;

    static bool IsLanternActived() { return false; }
    /// Charges the pet for the days that the player was away.
    static void SetOfflineBoon() {}

    void Init() {}
    void UpdatePower(Vec3 /*position*/, float /*value*/) {}
    void ShowTutorial() {}
};

} // namespace zorbel
