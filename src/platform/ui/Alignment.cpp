/*
 * Turns alignments into points and paddings into inner boxes; a padding is always written with all
 * four sides.
 */
#include "platform/ui/Alignment.h"

namespace zorbel {

Vec2 AlignmentPoint(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    // Relies on the enum's order, row by row: `Left` is 3, so column 0 and row 1 give (0, 0.5).
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

Rect Padding::Inside(const Rect& box) const {
    return {box.x + left, box.y + bottom, box.width - left - right, box.height - top - bottom};
}

Padding Codec<Padding>::Read(const Value& value) {
    if (value.IsArray() && value.AsArray().size() == 4) {
        const auto sides = FromValue<Vec4>(value);
        return {sides.x, sides.y, sides.z, sides.w};
    }
    const auto both = FromValue<Vec2>(value);
    return {both.x, both.y, both.x, both.y};
}

Value Codec<Padding>::Write(const Padding& padding) {
    return ToValue(Vec4(padding.left, padding.top, padding.right, padding.bottom));
}

} // namespace zorbel
