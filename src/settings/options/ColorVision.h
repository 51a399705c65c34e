#pragma once

#include "localization/TextId.h"
#include "platform/core/Enum.h"
#include "platform/core/Math.h"

#include <optional>
#include <utility>

namespace zorbel {

/// The colour-vision modes that the player can choose, in the order of the settings: none, the two kinds of weak or
/// missing colour sight, then weak and missing red, green and blue sensitivity. The stored setting is this number.
ENUM(ColorVisionMode, Normal, FaintColour, NoColour, GreenWeak, GreenBlind, RedWeak, RedBlind, BlueWeak, BlueBlind);

/// What eyes of each kind make of a colour, and the filter that gives them back the contrast they miss. Plain
/// functions of colours: the colour-blind controller bakes the filters into lookup tables.
namespace ColorVision {

inline constexpr int MODE_COUNT = 9;

/// The row of the mode's name. A number outside the modes is named as no filter.
TextId NameRow(int mode);
/// The two colours that such eyes tell apart badly, for the line under the name; none for the others.
std::optional<std::pair<TextId, TextId>> ConfusedColours(int mode);

/// The colour as such eyes see it. Normal sight, and a number outside the modes, see it as it is.
Color Seen(int mode, Color color);

/// The filter of a mode: the colour moved so that what such eyes lose of it reappears in what they still see.
Color Filter(int mode, Color color);

/// The filters by name, for the lookup tables.
Color ForFaintColourSight(Color color);
Color ForNoColourSight(Color color);
Color ForGreenWeakSight(Color color);
Color ForGreenBlindSight(Color color);
Color ForRedWeakSight(Color color);
Color ForRedBlindSight(Color color);
Color ForBlueWeakSight(Color color);
Color ForBlueBlindSight(Color color);

} // namespace ColorVision

} // namespace zorbel
