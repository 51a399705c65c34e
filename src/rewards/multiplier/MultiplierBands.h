#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// The designs of the reward multiplier's meter. The panel template n holds the meter of type n.
ENUM(MeterType, Curve = 1, Speedo, Bar, Wheel, DoubleUp, Horizontal_3, Speedo_2, Verticle_1, Last);
/// Where a multiplier is offered.
ENUM(MeterPositions, WinMenu, LocalGift);

/// Which multiplier a meter shows where its arrow stands: an x or y for the gauges, an angle in [0, 360) for the dials
/// and the wheel, a cell index for the bar. A type without bands reads 1.
namespace MultiplierBands {

float Read(MeterType type, float value);
/// The angle that the wheel reads, from its own rotation.
float WheelReading(float angle);
/// The wheel's stops, in the order in which they are tried.
inline constexpr float WHEEL_STOPS[] = {0, 20, 45, 70, 90, 110, 135, 160, 180, 200, 225, 250, 270, 290, 315, 340, 360};
/// The stop nearest the angle, signed: negative when it lies below.
float WheelStop(float angle);

} // namespace MultiplierBands
} // namespace zorbel
