#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace zorbel {

/// The arc on which whatever was freed from a bubble travels.
struct CreatureFlight {
    Vec2 destination{0, 0};
    float seconds = 1;
    float delay = 0;
    /// The creature sets out towards the destination plus this, and swings in from there.
    Vec2 bend{0, 0};
    Ease ease = Ease::InBack;
    /// Takes the place of `ease` unless it is empty.
    Curve curve;
};

/// Sends the component's object on its way, and answers the seconds until it arrives.
float FlyMe(const Component& flyer, const CreatureFlight& flight, Action onArrival = {});

/// Sends a freed morsel on its way to whoever eats it: `shrinkDelay` seconds after take-off it begins to shrink to a
/// mouthful. Runs as a part of the flyer's own routine, and ends as it starts shrinking.
Routine FlyToMouth(Ref<Component> flyer, CreatureFlight flight, float shrinkDelay, Action onArrival);

/// A bend that dips and swings out before a bird climbs to an exit of the screen.
Vec2 EscapeBend(Vec3 from, Vec3 exit);
/// A time in that range, in whole hundredths of a second.
float RandomFlightTime(float least, float most);

} // namespace zorbel
