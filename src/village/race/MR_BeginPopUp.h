#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Announces a new race and its rivals.
// TODO(village): the pop-up and its template.
class MR_BeginPopUp : public Component {
public:
    void Show() {}
};

} // namespace zorbel
