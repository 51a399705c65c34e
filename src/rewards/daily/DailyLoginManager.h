#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Offers the calendar of daily gifts on the map.
// TODO(rewards): the streak and the calendar. Until then no gift is due.
class DailyLoginManager : public Component {
public:
    bool IsRewardReady() const { return false; }
    void Show() {}
};

} // namespace zorbel
