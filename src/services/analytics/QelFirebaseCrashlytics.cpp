/*
 * Gives the crash service a user id and a set of custom keys, both only while `QelFire` is ready.
 * The id is set by a routine that `Initialize` starts and that waits for the advertising id. The
 * keys are snapshots: they hold what was true when they were last set and do not follow the game.
 */
#include "services/analytics/QelFirebaseCrashlytics.h"

#include "events/crownrush/CrownRushManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Format.h"
#include "platform/services/Analytics.h"
#include "services/analytics/QelFire.h"

namespace zorbel {

COMPONENT(QelFirebaseCrashlytics);

namespace {

// An empty value leaves the key as it was last set.
void SetKey(const std::string& key, const std::string& value) {
    if (QelFire::IsReady() && !value.empty())
        CrashService::Get().SetCustomKey(key, value);
}

} // namespace

void QelFirebaseCrashlytics::Initialize() {
    StartRoutine(SetUserId());
}

// Ends the wait for the advertising id if it is still under way.
void QelFirebaseCrashlytics::AppIsQuiting() {
    StopAllRoutines();
}

Routine QelFirebaseCrashlytics::SetUserId() {
    co_await WaitForAdvertisingId();
    // Readiness is tested after the wait, as the wait has no set length.
    if (QelFire::IsReady())
        CrashService::Get().SetUserId(QelIdentifiers::Instance()->QelAdvertiserId());
}

void QelFirebaseCrashlytics::SetCustomKeys() {
    SetKey("Level", QelExtensions::ToLevelString(UnlockManager::MaxLevelUnlocked()));
    SetKey("LiveOpsEvent", LiveOpsManager::Instance()->GetEventId());
    SetKey("IcerushCrown", std::to_string(CrownRushManager::Instance()->GetCurrentCrownLevel()));
    // "D5" pads with zeros to five digits, so 42 gems read 00042.
    SetKey("Gems", ToText(ItemManager::Gems, "D5"));
}

void QelFirebaseCrashlytics::LogError(std::string_view /*error*/, const std::string& debug1, const std::string& debug2,
                                      const std::string& debug3) {
    SetKey("Debug1", debug1);
    SetKey("Debug2", debug2);
    SetKey("Debug3", debug3);
}

} // namespace zorbel
