/*
 * Fills the tag from the first live event and keeps its countdown current. Show chooses the
 * picture and the name, while QelUpdate rewrites only the time and hides the tag once no event is
 * live. LiveTimeLeft, Show and OnTagClick test the events in the same order; change one and the
 * others must follow, or the time, the name and the tap would speak of different events.
 */
#include "events/short/ShortEventUI.h"

#include "events/short/FreeBoosterEventManager.h"
#include "events/short/HappyHourManager.h"
#include "events/short/PowerUpRushManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "rewards/QelGiftExtensions.h"
#include "shell/SpriteLoader.h"
#include "shell/map/worlds/MapSpriteLoader.h"

namespace zorbel {

COMPONENT(ShortEventUI);

namespace {

/// The power-up rush's note stays this long.
constexpr float INFO_SECONDS = 1.5f;

} // namespace

std::optional<TimeSpan> ShortEventUI::LiveTimeLeft() {
    if (const auto rush = PowerUpRushManager::Instance(); rush->IsEventLive())
        return rush->GetTimeRemaining();
    if (const auto happyHour = HappyHourManager::Instance(); happyHour->IsEventLive())
        return happyHour->GetTimeRemaining();
    if (const auto freeBooster = FreeBoosterEventManager::Instance(); freeBooster->IsEventLive())
        return freeBooster->GetTimeRemaining();
    return std::nullopt;
}

void ShortEventUI::Show() {
    Owner().SetActive(true);
    // The note starts hidden, and only a tap during the rush brings it up.
    eventInfo->Owner().SetActive(false);
    const auto left = LiveTimeLeft();
    if (!left) {
        Owner().SetActive(false);
        return;
    }
    eventTimer->Set(QelExtensions::ToQelString(*left));
    if (const auto rush = PowerUpRushManager::Instance(); rush->IsEventLive()) {
        boosterIcon->sprite = QelGiftExtensions::GiftIcon(rush->ActiveBoost());
        eventName->Set(TextStrings::Get(TextId::ID_POWERUP_RUSH));
    } else if (HappyHourManager::Instance()->IsEventLive()) {
        if (MapSpriteLoader::HasInstance())
            boosterIcon->sprite = MapSpriteLoader::Instance()->happyHourSprite;
        eventName->Set(TextStrings::Get(TextId::ID_HAPPY_HOUR));
    } else {
        // What is left after the rush and happy hour is the free booster, since LiveTimeLeft has
        // just found some event live.
        const auto& levelUp = SpriteLoader::Instance()->itemSprites.levelUp;
        // The second picture is wanted; with fewer than two the icon keeps the sprite it has.
        if (levelUp.size() > 1)
            boosterIcon->sprite = levelUp[1];
        eventName->Set(TextStrings::Get(TextId::ID_FREE_BOOSTER_EVENT));
    }
}

void ShortEventUI::QelUpdate() {
    const auto left = LiveTimeLeft();
    if (!left) {
        Owner().SetActive(false);
        return;
    }
    eventTimer->Set(QelExtensions::ToQelString(*left));
}

void ShortEventUI::OnTagClick() {
    if (PowerUpRushManager::Instance()->IsEventLive()) {
        eventInfo->Owner().SetActive(true);
        // The wait is started by Show's callback, and its end closes the note.
        eventInfo->Show([this] { Tween::Delay(this, INFO_SECONDS, [this] { HideEventInfo(); }).SetRealTime(); });
    } else if (HappyHourManager::Instance()->IsEventLive()) {
        // Opens the intro alone. ShowEventStartPopUp would begin a fresh run and book the rotation
        // again.
        HappyHourManager::Instance()->ShowEventPopUp();
    } else if (FreeBoosterEventManager::Instance()->IsEventLive()) {
        FreeBoosterEventManager::Instance()->ShowEventPopUp();
    }
}

void ShortEventUI::HideEventInfo() {
    eventInfo->Close();
}

} // namespace zorbel
