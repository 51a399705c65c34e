#pragma once

#include "platform/core/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zorbel {

/// Red, green, blue and alpha as bytes.
using PackedColor = std::array<std::uint8_t, 4>;

/// 0..1 as 0..255. What is out of range is clamped, and what is not a number is 0.
inline std::uint8_t UnitToByte(float value) {
    // In this order, not a number gives 0, and neither needs a branch.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is clamped to 0..1 first, so adding a half rounds it.
    return static_cast<std::uint8_t>(std::min(std::max(0.f, value), 1.f) * 255 + 0.5f);
}

inline PackedColor Pack(Color color) {
    return {UnitToByte(color.r), UnitToByte(color.g), UnitToByte(color.b), UnitToByte(color.a)};
}

} // namespace zorbel
