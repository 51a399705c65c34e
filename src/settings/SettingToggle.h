#pragma once

#include "foundation/utility/QelPivot.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// The settings view.
// TODO(settings): the view.
class SettingToggle : public Component {
public:
    void Show(QelPivot /*pivot*/) {}
    void Close() {}
};

} // namespace zorbel
