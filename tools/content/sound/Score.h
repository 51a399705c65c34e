#pragma once

#include "Samples.h"

#include <filesystem>
#include <string>

namespace zorbel {

/// Plays an ABC score on the General MIDI sound font, in stereo, until its last note has died away. Working files go
/// to the scratch folder. Throws with the score's faults, such as a bar of the wrong length.
Samples PlayScore(const std::string& score, const std::filesystem::path& scratch);

/// The score as a levelled, gapless loop of whole bars.
Samples RenderMusic(const std::string& score, const std::filesystem::path& scratch);

} // namespace zorbel
