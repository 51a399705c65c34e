#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The second page of the settings.
// TODO(settings): the view.
class SubSettingUI : public Component {
public:
    void Show() {}
    void Close() {}
};

} // namespace zorbel
