#pragma once

#include <cstdint>
#include <optional>

namespace zorbel {

/// Builds the program that draws `DeviceVertex` triangles. Given a shading, it does only that, with the textures of
/// units 0 and 1; given none, it follows each vertex's own shading and slots. Throws when the device refuses it.
unsigned BuildShapeProgram(std::optional<std::uint8_t> shading);

/// Builds the program that fills the viewport with the picture of unit 0 mapped through the lookup table of unit 1.
unsigned BuildGradingProgram();

} // namespace zorbel
