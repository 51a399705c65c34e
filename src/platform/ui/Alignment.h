#pragma once

#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

namespace zorbel {

/// Where something sits in a box that is larger than itself.
ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// From (0, 0) for the bottom left to (1, 1) for the top right.
Vec2 AlignmentPoint(Alignment alignment);

/// Room kept free inside a box. Written as one number, `[sideways, up and down]` or `[left, top, right, bottom]`.
struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// Both sides together, each way.
    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& box) const;
    bool operator==(const Padding&) const = default;
};

template <>
struct Codec<Padding> {
    static Padding Read(const Value& value);
    static Value Write(const Padding& padding);
};

} // namespace zorbel
