#pragma once

#include "foundation/QelSingleton.h"
#include "story/lovetale/LoveTaleLevel.h"

#include <vector>

namespace zorbel {

/// Dresses the level buttons of the love tale's map.
// TODO(story): the dressing.
class LoveTaleMapButtonsDecorator : public QelSingletonScene<LoveTaleMapButtonsDecorator> {
public:
    /// In level order.
    std::vector<Ref<LoveTaleLevel>> loveTaleLevels;
};

} // namespace zorbel
