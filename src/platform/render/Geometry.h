#pragma once

#include "platform/core/Math.h"
#include "platform/render/PackedColor.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <vector>

namespace zorbel {

/// What the shader does to a triangle beyond texture times colour, one bit each. Shaders.cpp has the same numbers.
namespace Shading {
inline constexpr std::uint8_t GLYPH = 1;   // `detail` is edge, outer edge, softness; `secondColor` the outline.
inline constexpr std::uint8_t RECOLOR = 2; // `grey`; `secondColor` is the flash, with its amount as alpha.
inline constexpr std::uint8_t MASK = 4;    // `secondUv` is in the second texture.
inline constexpr std::uint8_t BLEND = 8;   // Likewise, kept within the corners in `detail`.
inline constexpr std::uint8_t FILL = 16;   // `secondUv.y` is the height above the fill's level.
inline constexpr std::uint8_t CUT_OUT =
    32; // `secondUv` is from the hole's centre; `detail` is half size, radius, blur.
inline constexpr std::uint8_t ADDITIVE = 64;
inline constexpr std::uint8_t PLAIN = 128; // The texture is plain white, so it is not sampled.
} // namespace Shading

/// A vertex as the device takes it, with its material.
struct DeviceVertex {
    Vec2 position;
    Vec2 uv;
    Vec2 secondUv;
    Vec4 detail;
    PackedColor color;
    PackedColor secondColor;
    std::uint8_t slot;
    std::uint8_t secondSlot;
    std::uint8_t shading;
    std::uint8_t grey;
};

/// The triangles of a draw list, grouped for drawing.
struct Geometry {
    static constexpr std::size_t TEXTURE_SLOTS = 8;

    /// Triangles in a row that have the same textures and shading.
    struct Run {
        std::uint32_t firstIndex, indexCount;
        std::uint8_t slot, secondSlot, shading;
    };

    /// Runs in a row whose textures can all be bound at once.
    struct Batch {
        std::vector<Texture> textures;
        std::vector<Run> runs;
    };

    std::vector<DeviceVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace zorbel
