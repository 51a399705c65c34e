#pragma once

#include "foundation/ui/images/QelImage.h"

#include <string>

namespace zorbel {

/// Holds the sprite at a path only while it is enabled.
class ResourceImage : public QelImage {
public:
    std::string path;
    /// Whether the loader keeps the sprite.
    bool memory = false;
    FIELDS(path, memory)

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { Set({}); }
};

} // namespace zorbel
