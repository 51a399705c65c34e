#pragma once

#include "platform/core/Enum.h"

#include <string_view>

namespace zorbel {

/// The coarse order of drawing, back to front.
ENUM(SortingLayer, Background, Default, Board, Effects, Foreground, UI, ParticleEffects, QelBlockableCanvas, Overlay)

/// `Default` for a name that is no sorting layer.
SortingLayer SortingLayerNamed(std::string_view name);

} // namespace zorbel
