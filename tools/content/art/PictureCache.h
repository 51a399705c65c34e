#pragma once

#include "SpriteSource.h"

namespace zorbel::content {

/// `Rasterise`, remembered in the user's cache folder by the source's key. Only a file that was edited is drawn again,
/// whichever checkout or preset asks. The cache is a help only: the build works without it.
std::vector<SpritePicture> RasteriseCached(const SpriteSource& source, const std::string& palette);

/// Removes what has not been used for a month.
void PrunePictureCache();

} // namespace zorbel::content
