#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Keeps an object only while the backend is enabled, which it always is.
class KorvaEnableOnly : public Component {
private:
    void OnEnable() override;
};

} // namespace zorbel
