#pragma once

#include "platform/core/Math.h"

namespace zorbel {

/// Colours from hue, saturation and value.
class HueToColorUtility {
public:
    /// The hue is in degrees, from 0 to below 360.
    static Color GetColor(float hue, float saturation, float value, float alpha);
    /// Takes the three numbers as red, green and blue.
    static Color GetColor2(float hue, float saturation, float value, float alpha) {
        return {hue, saturation, value, alpha};
    }
};

} // namespace zorbel
