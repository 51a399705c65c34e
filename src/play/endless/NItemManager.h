#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The endless mode's tickets and keys.
class NItemManager : public QelSingleton<NItemManager> {
public:
    void AddTicket(int count, bool resetNotification);
};

} // namespace zorbel
