#pragma once

#include <cstdint>
#include <optional>

namespace zorbel {

/// Added to the level of detail that picks a texture's smaller copy, so that slightly shrunk art stays crisp.
inline constexpr float MIP_BIAS = -0.6f;

/// Builds the program that draws `DeviceVertex` triangles. Given a shading, it does only that, with the textures of
/// units 0 and 1, and untinted, it takes every vertex's colour to be opaque white and to add no light, as most art's
/// is; given none, it follows each vertex's own shading and slots. Throws when the device refuses it.
unsigned BuildShapeProgram(std::optional<std::uint8_t> shading, bool isUntinted = false);

/// Builds the program that fills the viewport with the picture of unit 0 mapped through the lookup table of unit 1.
unsigned BuildGradingProgram();

/// Builds the program that fills the viewport with the picture of unit 0, of its size, as it is: six corners drawn as
/// triangles, with a sampler that takes the nearest texel.
unsigned BuildCopyProgram();

} // namespace zorbel
