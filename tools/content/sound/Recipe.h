#pragma once

#include "Samples.h"

#include <filesystem>
#include <string>

namespace zorbel {

/// Makes a levelled mono effect from its recipe, a YAML map as docs/sound.md describes it.
Samples RenderEffect(const std::string& recipe, const std::filesystem::path& scratch);

} // namespace zorbel
