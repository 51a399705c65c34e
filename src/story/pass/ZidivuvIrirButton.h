#pragma once

#include "shell/map/buttons/MapEventButton.h"

namespace zorbel {

class Image;
class QelText;

/// The pass's button on the map: the season's time left, the tier worked on and its stars. It opens the tiers.
class ZidivuvIrirButton : public MapEventButton {
public:
    Ref<SceneObject> normalIcon, animatedIcon;
    /// Its parent is the tier's badge.
    Ref<QelText> tierNum;
    Ref<Image> filler;
    FIELDS(normalIcon, animatedIcon, tierNum, filler)

    void OnClick() override;
    void OnTierUpdate();
    void AnimateIfRewardAvailable();

protected:
    void OnStart() override;
    void OnDestroy() override;
    bool CountsDown() const override { return true; }
    /// From the pass's start to its end.
    std::optional<TimeSpan> TimeLeft() const override;
    void OnEventOver() override { AnimateIfRewardAvailable(); }

private:
    void OnEventStart();
    void OnEventEnd();
    void OnTierChanged(int /*tier*/) { OnTierUpdate(); }
};

} // namespace zorbel
