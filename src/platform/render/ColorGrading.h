#pragma once

#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

#include <functional>

namespace zorbel {

/// While enabled, maps every colour drawn by the camera on the same object through a lookup table.
class ColorGrading : public Component {
public:
    /// N squares of N by N pixels side by side: red rises to the right and green downward in each, blue from square
    /// to square. Without one nothing changes.
    Texture lookupTable;

    /// The lookup table that does what `filter` does.
    static Texture MakeLookupTable(const std::function<Color(Color)>& filter);
};

} // namespace zorbel
