#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstdint>

namespace zorbel {

/// Red, green, blue and alpha as bytes.
using PackedColor = std::array<std::uint8_t, 4>;

/// 0..1 as 0..255. What is out of range is clamped, and what is not a number is 0.
inline std::uint8_t UnitToByte(float value) {
    return static_cast<std::uint8_t>((value > 0 ? (value < 1 ? value : 1) : 0) * 255 + 0.5f);
}

inline PackedColor Pack(Color color) {
    return {UnitToByte(color.r), UnitToByte(color.g), UnitToByte(color.b), UnitToByte(color.a)};
}

} // namespace zorbel
