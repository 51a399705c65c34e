/*
 * Decides whether to ask the player to rate an event, and records the answer. `Show` stores the
 * event, which the later calls work on, and opens the panel if rating is enabled and the event is
 * unrated and played enough. `Rate` notes in the preferences that the event is rated, sends the
 * answer to analytics once the face has grown, and then closes the panel. `GetEventName` supplies
 * both the storage key and the analytics name.
 */
#include "events/EventRatingUI.h"

#include "events/EventTable.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/crownrush/CrownRushManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Prefs.h"
#include "platform/tween/Tween.h"
#include "services/analytics/QelFirebaseAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"
#include "village/duel/StarDuelController.h"
#include "village/race/MultiplayerRaceManager.h"

namespace zorbel {

COMPONENT(EventRatingUI);

namespace {

constexpr float PRESS_SCALE = 1.4f, PRESS_SECONDS = 0.1f, CLOSE_AFTER_SECONDS = 0.1f;
/// How far into a duel, a love tale and a race the player must be before being asked about them.
constexpr double DUEL_HOURS = 2;
constexpr int TALE_LEVELS = 2, RACE_LEVELS = 4;

} // namespace

// The result can change while the game runs, as two kinds depend on their manager's present state.
// `BuildORama` is thus stored under `EventRatingUI.Building` or `EventRatingUI.PinFest`, and a
// rating of one leaves the other open.
std::string EventRatingUI::GetEventName(EventName event) {
    if (event == EventName::BuildORama)
        return BuildOClockManager::Instance()->IsBuildingTheme() ? "Building" : "PinFest";
    if (event == EventName::StarDuel)
        return StarDuelController::HasInstance() && StarDuelController::Instance()->DuelType() == DuelType::GoldPin
                   ? "GoldPinDuel"
                   : "StarDuel";
    return EnumName(event);
}

bool EventRatingUI::IsEventRated() const {
    return Prefs::GetBool(PP_PREFIX + GetEventName(eventName), false);
}

void EventRatingUI::SetEventRated(bool rated) {
    Prefs::SetBool(PP_PREFIX + GetEventName(eventName), rated);
}

bool EventRatingUI::CanShowUI(EventName event) {
    // A timed event is rated by the rule of its descriptor.
    const auto timed = std::ranges::find(EventTable::All(), std::optional(event), &EventDescriptor::ratingName);
    // Descriptors without a rating name never match. One that has a name must also set `canRate`,
    // which is called unchecked.
    if (timed != EventTable::All().end())
        return (*timed)->canRate();
    switch (event) {
    case EventName::PuzzleQuest: return LiveOpsManager::Instance()->GetKeysCollected() >= 3;
    case EventName::FeedingFrenzy: return LiveOpsManager::Instance()->LiveEventsData.FeedingFrenzyStage > 1;
    case EventName::CrownRush: return CrownRushManager::Instance()->GetCurrentCrownLevel() > 1;
    case EventName::Wager: return WagerEventManager::Instance()->CanRate();
    case EventName::StarDuel:
        return StarDuelController::HasInstance() &&
               StarDuelController::Instance()->GeTimeSpanForEventStart() > TimeSpan::FromHours(DUEL_HOURS);
    case EventName::TikiHunt:
        return LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->GetClearedLevelseCount() > TALE_LEVELS;
    // For a race begun at level 10, the highest unlocked level must be at least 15.
    case EventName::Race:
        return MultiplayerRaceManager::HasInstance() &&
               MultiplayerRaceManager::Instance()->GetRaceStartLevel() + RACE_LEVELS <
                   UnlockManager::MaxLevelUnlocked();
    default: return false;
    }
}

void EventRatingUI::Show(EventName event) {
    // Set before the checks, since `IsEventRated` reads it.
    eventName = event;
    // `Rate` leaves the pressed face enlarged, so each showing starts by resetting all three.
    for (const auto& face : {badSmiley, okaySmiley, goodSmiley})
        face->SetLocalScale(1);
    if (!QelFireConfig::ENABLE_EVENT_RATING() || IsEventRated() || !CanShowUI(event))
        return;
    Owner().SetActive(true);
    tweener->Show();
}

void EventRatingUI::Close() {
    if (!Owner().IsActiveSelf())
        return;
    // The object stays active until the closing tween ends, and may be gone by then.
    tweener->Close([self = Ref<EventRatingUI>(this)] {
        if (self)
            self->Owner().SetActive(false);
    });
}

void EventRatingUI::Rate(const Ref<SceneObject>& face, Rating rating) {
    if (IsEventRated())
        return;
    // Stored before the tween starts, so a second tap during it, on whichever face, is ignored.
    SetEventRated(true);
    // Taken now, since `eventName` and the managers' state may change before the tween ends.
    const std::string name = GetEventName(eventName);
    const Ref<EventRatingUI> self = this;
    Tween::Scale(face, PRESS_SCALE, PRESS_SECONDS).OnComplete(this, [self, name, rating] {
        QelFirebaseAnalytics::Log("rate_event", {QelFirebaseAnalytics::newParameter("event_name", name),
                                                 QelFirebaseAnalytics::newParameter("rating", EnumName(rating))});
        QelGoogleAnalytics::Instance()->SendEventHit("LiveEventRating_V3", name, EnumName(rating), -1);
        if (self)
            Tween::Delay(self, CLOSE_AFTER_SECONDS, [self] {
                if (self)
                    self->Close();
            });
    });
}

} // namespace zorbel
