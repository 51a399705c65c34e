#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The key rush's pop-up: the banner, the keys collected and the switch for taking part.
// TODO(events): the pop-up and its template. Until then there is no key rush to show.
class LiveOpsPopupUI : public Component {
public:
    void RefreshUI() {}
};

} // namespace zorbel
