#pragma once

#include "gamedata/inventory/BoostType.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

class Image;
class QelText;

/// The streak's crown inside a level, beside a tick for each boost that the crowns brought.
class CrownRushGamePlayUI : public Component {
public:
    std::vector<Ref<SceneObject>> BoostChecks;
    /// One for each crown of the streak.
    std::vector<Sprite> Crowns;
    Ref<Image> CrownIcon;
    FIELDS(BoostChecks, Crowns, CrownIcon)

    void SetCrown();
    /// The ticks follow the streak, not the boosts as they land.
    void CheckCrownRushPowerups(BoostType /*boost*/) {}
};

/// A crown with the streak's number, shown while the crown rush is live and the streak has begun.
class CrownRushCrown : public Component {
public:
    Ref<Image> Crown;
    Ref<QelText> CrownLevel;
    std::vector<Sprite> CrownSprites;
    FIELDS(Crown, CrownLevel, CrownSprites)

    int level = 0;

protected:
    void OnEnable() override;
};

/// One boost's place on the crowns' panel: the pipes that join it to its neighbours, its fill and its tick. The
/// template sets them; nothing reads them.
class CrownRushPowerupUI : public Component {
public:
    MaybeRef<SceneObject> LeftPipe, RightPipe, CentreFill, Check;
    FIELDS(LeftPipe, RightPipe, CentreFill, Check)
};

/// Marks the crown rush's introduction in its template.
class CrownRushIntroPopup : public Component {};

} // namespace zorbel
