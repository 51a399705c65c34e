#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

namespace zorbel {

/// What a duel counts.
ENUM(DuelType, None, Stars, GoldPin);

/// The star duel, a day's contest against one generated opponent.
// TODO(village): the duel. Until then none starts.
class StarDuelController : public QelSingleton<StarDuelController> {
public:
    bool CanShowEventEndPopUp = false;

    bool IsEventLive() const { return false; }
    /// The current duel's kind; a duel must exist.
    ::zorbel::DuelType DuelType() const { return DuelType::None; }
    /// Zero without a duel.
    TimeSpan GetRemainingTime() const { return {}; }
    bool CanShowEventStartPopUp() const { return false; }
    void ShowEventInfoPopUp() {}
    void ShowEventEndPopUp() {}
    void AddMyStars(int /*level*/, int /*stars*/) {}
    void AddMyGoldPins(int /*level*/) {}
};

} // namespace zorbel
