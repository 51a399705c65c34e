#pragma once

#include "platform/core/Math.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
#ifdef __SSE2__
    // The four channels at once, in the same steps as `UnitToByte`: the greater of the two with zero last gives zero
    // for what is not a number, and what is left lies within 0..1 and truncates the same way.
    const __m128 unit =
        _mm_min_ps(_mm_max_ps(_mm_setr_ps(color.r, color.g, color.b, color.a), _mm_setzero_ps()), _mm_set1_ps(1.f));
    const __m128i whole = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(unit, _mm_set1_ps(255.f)), _mm_set1_ps(0.5f)));
    const __m128i narrow = _mm_packus_epi16(_mm_packs_epi32(whole, whole), _mm_setzero_si128());
    PackedColor packed;
    const int bytes = _mm_cvtsi128_si32(narrow);
    std::memcpy(packed.data(), &bytes, sizeof(bytes));
    return packed;
#else
    return {UnitToByte(color.r), UnitToByte(color.g), UnitToByte(color.b), UnitToByte(color.a)};
#endif
}

} // namespace zorbel
