#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Asks how the player likes an event.
// TODO(events): the panel. Until then it never asks.
class EventRatingUI : public Component {
public:
    MEMBER_ENUM(EventName, KeyRush, PuzzleQuest, FeedingFrenzy, CrownRush, CoinBonanza, BuildORama, CatchTheThief,
                StarDuel, TikiHunt, Wager, Race, PiggyRush, FreeBooster);

    void Show(EventName /*event*/) {}
    void Close() {}
};

} // namespace zorbel
