#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The race's standings on the pre-level pop-up.
// TODO(village): the panel.
class MR_PlayPopUp : public Component {
public:
    void Show() {}
    void Hide() {}
};

} // namespace zorbel
