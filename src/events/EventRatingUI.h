#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class PlaneTweener;

/// Three faces beside an event's pop-up that ask how the player likes the event: once for each kind of event on the
/// device, only when the remote switch allows it and the player has taken part enough. The answer goes to analytics.
class EventRatingUI : public Component {
public:
    MEMBER_ENUM(EventName, KeyRush, PuzzleQuest, FeedingFrenzy, CrownRush, CoinBonanza, BuildORama, CatchTheThief,
                StarDuel, TikiHunt, Wager, Race, PiggyRush, FreeBooster);
    MEMBER_ENUM(Rating, Bad, Okay, Good);

    static constexpr const char* PP_PREFIX = "EventRatingUI.";

    Ref<PlaneTweener> tweener;
    Ref<SceneObject> badSmiley, okaySmiley, goodSmiley;
    FIELDS(tweener, badSmiley, okaySmiley, goodSmiley)

    EventName eventName = EventName::KeyRush;

    void Show(EventName event);
    void Close();
    void RateGood() { Rate(goodSmiley, Rating::Good); }
    void RateOkay() { Rate(okaySmiley, Rating::Okay); }
    void RateBad() { Rate(badSmiley, Rating::Bad); }
    ACTIONS(RateGood, RateOkay, RateBad, Close)

    bool IsEventRated() const;
    void SetEventRated(bool rated);
    /// The name under which a kind is rated; the two looks of build-o-clock and the two duels are rated apart.
    static std::string GetEventName(EventName event);
    /// Whether the player has taken part enough to be asked.
    static bool CanShowUI(EventName event);

private:
    void Rate(const Ref<SceneObject>& face, Rating rating);
};

} // namespace zorbel
