/*
 * Turns a hue, saturation and value into a colour by cutting the hue circle into six sectors, each
 * with one channel at its highest and one at its lowest.
 */
#include "foundation/utility/HueToColorUtility.h"

namespace zorbel {

Color HueToColorUtility::GetColor(float hue, float saturation, float value, float alpha) {
    constexpr float SECTOR_DEGREES = 60;
    const int sector = static_cast<int>(hue / SECTOR_DEGREES);
    // A hue of 90 is sector 1, halfway along.
    const float along = hue / SECTOR_DEGREES - static_cast<float>(sector);
    const float low = value * (1 - saturation);
    const float falling = value * (1 - saturation * along);
    const float rising = value * (1 - saturation * (1 - along));
    switch (sector) {
    case 0: return {value, rising, low, alpha};
    case 1: return {falling, value, low, alpha};
    case 2: return {low, value, rising, alpha};
    case 3: return {low, falling, value, alpha};
    case 4: return {rising, low, value, alpha};
    default: return {value, low, falling, alpha};
    }
}

} // namespace zorbel
