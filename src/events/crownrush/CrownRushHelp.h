#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Explains the crown rush and celebrates a longer streak.
// TODO(events): the pop-up and its template.
class CrownRushHelp : public Component {
public:
    void ShowDefaultAnimation(int /*tier*/) {}
    void ShowTierUpAnimation(int /*tier*/) {}
};

} // namespace zorbel
