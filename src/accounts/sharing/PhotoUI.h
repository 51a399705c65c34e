#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Shows a screenshot as a framed photo, ready to be shared.
// TODO(accounts): the capture, the pop-up and its template.
class PhotoUI : public Component {
public:
    void Show(bool /*canSharePhoto*/) {}
};

} // namespace zorbel
