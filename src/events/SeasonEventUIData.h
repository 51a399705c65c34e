#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Sprite.h"

namespace zorbel {

/// The season's pictures for the map's screens.
// TODO(events): reading them from the season's bundle, and the gift boxes. Until then there are none.
class SeasonEventUIData : public QelSingletonScene<SeasonEventUIData> {
public:
    Sprite playPopUpEventSprite;
    Sprite eventLaunchSprite;
};

} // namespace zorbel
