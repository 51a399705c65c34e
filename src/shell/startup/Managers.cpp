/*
 * Brings the game's managers into being in a fixed order. `CreateCore` makes one group in a single
 * call, while `CreateTheRest` runs the rows of `BATCHES` from top to bottom, a frame apart. The
 * last two rows also make the managers of timed events, which they pick from `EventTable` by batch
 * number and slot in among their own. They note their numbers in `eventBatchesMade`, so that a
 * closing check can log an event whose batch makes none.
 */
#include "shell/startup/Managers.h"

#include "accounts/backend/Korva.h"
#include "accounts/backend/KorvaProgressManager.h"
#include "accounts/gameservices/GameServiceManager.h"
#include "accounts/gameservices/ScoreManager.h"
#include "accounts/promo/AppVerifier.h"
#include "accounts/promo/PackageInstaller.h"
#include "accounts/social/AppleSignInManager.h"
#include "accounts/social/FacebookManager.h"
#include "accounts/social/QelLoginReporter.h"
#include "accounts/social/WebCacher.h"
#include "events/EventTable.h"
#include "events/crownrush/CrownRushManager.h"
#include "events/quests/QelQuestManager.h"
#include "events/schedule/EventScheduler.h"
#include "events/schedule/ShortEventSchedular.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/loop/QelMainThreadDispatcher.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/storage/InMemoryMap.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/layout/ViewPortRectManager.h"
#include "foundation/ui/tweens/QelTween.h"
#include "gamedata/difficulty/QelSkillProfiler.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levelup/LevelUpPriceManager.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "play/endless/NeverlandManager.h"
#include "play/levelup/LevelUpMonitor.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "rewards/GiftManager.h"
#include "rewards/GiftSharingManager.h"
#include "rewards/chest/BubbleChestUI.h"
#include "rewards/daily/DailyRewardManager.h"
#include "rewards/localgift/PlayGiftManager.h"
#include "rewards/social/QelSocialRewarder.h"
#include "services/ads/AdvLocationManager.h"
#include "services/ads/AdvManager.h"
#include "services/ads/AdvertisingIdentifierController.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelFireInitializer.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "services/notifications/LocalNotificationTracker.h"
#include "services/notifications/QelLocalNotificationManager.h"
#include "shell/QelSceneManager.h"
#include "shell/assets/DownloadImage.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/assets/VideoLoader.h"
#include "shell/map/achievements/QelMapAchievementManager.h"
#include "store/billing/AmazonBillingManager.h"
#include "store/billing/BillingManager.h"
#include "store/packs/WelcomePackManager.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "store/sales/SaleManager.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "story/wager/WagerEventManager.h"
#include "village/duel/StarDuelController.h"
#include "village/race/MultiplayerRaceManager.h"
#include "village/tourney/NewTourneyManager.h"

#include <set>

namespace zorbel::Managers {
namespace {

// The fold over the comma runs from left to right, so the order of the list is the order of
// creation. `Instance()` is called inside the log's argument: dropping the log line would drop the
// creation too.
template <class... Manager>
void Create() {
    (QelLog::Dbg(Manager::Instance()->Owner().name), ...);
}

/// The batches that have made their timed events' managers.
std::set<int> eventBatchesMade;

/// The batch `index` of `BATCHES`: its own managers, with the managers of the timed events of that batch at their
/// places among them.
template <int index, class... Manager>
void CreateWithEvents() {
    eventBatchesMade.insert(index);
    // One function for each manager, so that an event's manager can be made between two of them.
    // The list needs at least one manager, as C++ has no array of size zero.
    static constexpr void (*own[])() = {Create<Manager>...};
    // Picked on the first call and kept for this `index`. An event without `createManager` has
    // nothing to make and is left out.
    static const auto events = EventTable::InPlaces(
        [](const EventDescriptor& event) { return event.createManager && event.batch.batch == index; },
        [](const EventDescriptor& event) { return event.batch.place; });
    // An event's `place` is a number, not the name of a neighbour, so adding or moving a manager
    // in the batch's list can change which managers exist when the event's is made.
    EventTable::Walk(
        std::size(own), events, [](const EventDescriptor& event) { return event.batch.place; },
        [](std::size_t row) { own[row](); },
        [](const EventDescriptor& event) { QelLog::Dbg(event.createManager().Owner().name); });
}

// The schedulers are set up by static calls, which a plain `Create` row cannot express. As the
// first row, this runs before the other batches.
void CreateSchedulesAndTexts() {
    EventScheduler::Initialize();
    ShortEventSchedular::Initialize();
    Create<TextStrings>();
}

// The static calls follow the list, so the billing manager has been created by the time the daily
// rewards start to listen for purchases.
void CreateBackendAndBilling() {
    Create<Korva, LocalNotificationTracker, QelLocalNotificationManager, BillingManager>();
    DailyRewardManager::ListenForPurchases();
    BubbleChestUI::ReadStoredChest();
    if (QelLibSetting::IsAmazon())
        Create<AmazonBillingManager>();
}

// Rows count from zero and run in this order. The 11 and 12 below equal their rows' positions but
// are not derived from them: a row inserted above would move these to 12 and 13, while events
// would still be matched against 11 and 12.
constexpr void (*BATCHES[])() = {
    CreateSchedulesAndTexts,
    Create<LevelPlayerPrefs>,
    Create<QelGoogleAnalytics, PlayGiftManager, PackageInstaller, GiftManager>,
    CreateBackendAndBilling,
    Create<GameServiceManager, ScoreManager, WebCacher, FacebookManager, AppleSignInManager>,
    Create<InMemoryMap, DownloadImage, ItemManager, UnlockManager, BoostManager>,
    Create<SaleManager, BubbleThemeManager, QelSocialRewarder>,
    Create<QelMapAchievementManager, QelQuestManager, KorvaProgressManager>,
    Create<AppVerifier, LevelUpMonitor, GiftSharingManager>,
    Create<AdvManager, AdvLocationManager, QelLoginReporter, ViewPortRectManager, QelFireInitializer>,
    Create<QelSkillProfiler, NeverlandManager>,
    CreateWithEvents<11, NewTourneyManager, CrownRushManager, GoldPiggyBankManager, WagerEventManager>,
    CreateWithEvents<12, LevelUpPriceManager, ZidivuvIrirManager, MultiplayerRaceManager, StarDuelController,
                     WelcomePackManager>,
};

} // namespace

// No frame passes between these, so the whole group exists when the call returns.
void CreateCore() {
    Create<AdvertisingIdentifierController, QelMainThreadDispatcher, QelUpdateManager, LocalAnalytics, QelSetting,
           QelTween, QelEventManager, QelSceneManager, QelAssetBundleManager, VideoLoader>();
}

Routine CreateTheRest() {
    for (const auto batch : BATCHES) {
        batch();
        co_await NextFrame();
    }
    // An event set to batch 5 would be caught here: that row is a plain `Create` list, so 5 never
    // enters the set. The mismatch is only logged, and start-up goes on.
    for (const EventDescriptor* event : EventTable::All())
        if (event->createManager && !eventBatchesMade.contains(event->batch.batch))
            QelLog::Error("The timed event {} is made in the loader's batch {}, which makes no timed events",
                          event->name, event->batch.batch);
}

} // namespace zorbel::Managers
