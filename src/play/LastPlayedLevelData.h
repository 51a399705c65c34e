#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

namespace zorbel {

/// The level that the player keeps trying, and since when. Someone who is stuck for days gets a few more balls.
struct LastPlayedLevelData {
    int level = 0;
    /// Plays after the first.
    int playedCount = 0;
    DateTime dateTime;
    FIELDS(level, playedCount, dateTime)

    int ExtraBalls(DateTime utcNow) const;
};

} // namespace zorbel
