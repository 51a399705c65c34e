#pragma once

#include "SpriteSource.h"

namespace zorbel::content {

/// Packs the pictures into pages named `<atlas>.<n>.page` in `folder` (Zstandard-compressed premultiplied RGBA) and
/// returns the atlas's lines of the sprite index, whose format `platform/render/SpriteIndex.h` describes.
std::string WriteAtlas(const std::string& atlas, const std::vector<SpritePicture>& pictures,
                       const std::filesystem::path& folder);

} // namespace zorbel::content
