#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Knows which levels have an achievement box.
// TODO(shell): the table.
class QelMapAchievementManager : public QelSingleton<QelMapAchievementManager> {};

} // namespace zorbel
