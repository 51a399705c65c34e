/*
 * Bakes a colour filter into a 256 by 16 texture, calling it once per texel.
 */
#include "platform/render/ColorGrading.h"

namespace zorbel {

COMPONENT(ColorGrading);

Texture ColorGrading::MakeLookupTable(const std::function<Color(Color)>& filter) {
    constexpr int LEVELS = 16;
    // Fifteen steps between sixteen levels, so the last level reaches full 1.
    constexpr float STEP = 1.f / (LEVELS - 1);
    Bitmap table = Bitmap::Filled(LEVELS * LEVELS, LEVELS, Color::Black());
    // Blue 2 with red 3 lands in column 35; the filter's own alpha is dropped.
    for (int blue = 0; blue < LEVELS; ++blue)
        for (int green = 0; green < LEVELS; ++green)
            for (int red = 0; red < LEVELS; ++red)
                table.SetPixel(blue * LEVELS + red, green,
                               filter({red * STEP, green * STEP, blue * STEP}).WithAlpha(1));
    return Texture(table);
}

} // namespace zorbel
