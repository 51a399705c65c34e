#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/ScoreManager.h"
#include "accounts/rating/RateDialog.h"
#include "accounts/social/AppleSignInManager.h"
#include "accounts/social/FbAppRequestManager.h"
#include "accounts/social/QelLoginReporter.h"
#include "events/SeasonalPackManager.h"
#include "events/SeasonalRewardUI.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "events/schedule/EventScheduler.h"
#include "events/schedule/ShortEventSchedular.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelObscuredPrefs.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/difficulty/QelDifficultyProfiling.h"
#include "gamedata/difficulty/QelSkillProfiler.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/inventory/TimelyEventsManager.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Enum.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PrefsDatabase.h"
#include "play/endless/NItemManager.h"
#include "play/endless/NScoreManager.h"
#include "play/menus/ContinueUI.h"
#include "play/menus/WinMenuAddons.h"
#include "presentation/themes/BubbleThemeManager.h"
#include "rewards/GiftUI.h"
#include "rewards/chest/BubbleChestRules.h"
#include "rewards/chest/BubbleChestUI.h"
#include "rewards/multiplier/RewardMultiplier.h"
#include "rewards/wheel/RewardVideoRoulette.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "services/notifications/LocalNotifications.h"
#include "settings/tester/DeveloperTests.h"
#include "settings/tester/TestLevels.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "store/packs/PackTheme.h"
#include "store/packs/QelPackDialogUI.h"
#include "store/packs/WelcomePackManager.h"
#include "store/piggy/GoldPiggyBankManager.h"
#include "store/piggy/PiggyBankManager.h"
#include "store/sales/SaleManager.h"
#include "story/lantern/LanternHandler.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/lovetale/LoveTaleModel.h"
#include "story/wager/WagerEventManager.h"
#include "support/GameData.h"
#include "support/GameLife.h"
#include "support/Harness.h"
#include "village/home/RaidTutorial.h"
#include "village/raid/RaidManager.h"
#include "village/raid/VillageAttackCalculator.h"
#include "village/tourney/NewTourneyManager.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace zorbel::test {
namespace {

/// The endless mode's ticket and keys, as they read from the store now.
struct EndlessItems {
    int Ticket, SilverKey, GoldKey;
};
EndlessItems ReadEndlessItems() {
    NItemManager::Instance()->Initialize();
    return {NItemManager::Ticket, NItemManager::SilverKey, NItemManager::GoldKey};
}

/// A stored key, a sound value for it, and what tells that the game has kept or read that value.
struct StoredKey {
    const char* key;
    Value value;
    bool (*isKept)();
};

const std::int64_t FAR_FUTURE = DateTime(2030, 1, 1).Ticks();

const StoredKey KEYS[] = {
    {"Gems", 120, [] { return ItemManager::Gems == 120; }},
    {"Lifes", 2, [] { return ItemManager::Lifes == 2; }},
    {"Spins", 1, [] { return ItemManager::Spins == 1; }},
    {"CapOfLife", 6, [] { return ItemManager::CapOfLife() == 7; }},
    {"InfiniteLifeKey", FAR_FUTURE, [] { return ItemManager::Instance()->HasInfiniteLife(); }},
    {"ItemManager.EarningByLevel_3", 8, [] { return ItemManager::Instance()->GetEarningByLevel(3) == 8; }},
    {"ppKeyBoostPurchased", R"({"Bomb":4})",
     [] { return BoostManager::Instance()->GetBoostCount(BoostType::Bomb) == 4; }},
    {"ppKeyInfiniteBoostPurchased", R"({"Infinite_Splash":"2030-01-01T00:00:00Z"})",
     [] { return BoostManager::Instance()->GetTimeRemainingForInfiniteBoost(BoostType::Infinite_Splash).Days() > 0; }},
    {"MaxUnlockedLevel", 40, [] { return UnlockManager::MaxLevelUnlocked() == 40; }},
    {"TotalStars", 70, [] { return LevelPlayerPrefs::GetTotalStars() == 70; }},
    {"TotalFirstPins", 9, [] { return LevelPlayerPrefs::GetTotalFirstPins() == 9; }},
    // The highest level won is the one reported to the game services.
    {LevelPlayerPrefs::PP_LEVEL_SCORE_MAP, R"({"3":500,"30":700})",
     [] { return LevelPlayerPrefs::GetScore(3) == 500; }},
    {LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP, R"({"3":{"isFirstPin":true}})",
     [] { return LevelPlayerPrefs::GetFirstPinStatus(3); }},
    {LevelPlayerPrefs::PP_RATED_LEVEL_MAP, R"({"3":true})", [] { return LevelPlayerPrefs::GetLevelRatedStatus(3); }},
    {LevelPlayerPrefs::PP_BUBBLE_CHEST_DETAIL, R"({"3":true})",
     [] { return LevelPlayerPrefs::GetBubbleChestStatus(3); }},
    {UnlockManager::PP_KEY_PREMIUM_CHARACTER_ZIR, true, &UnlockManager::IsPremiumCharacterZirUnlocked},
    {UnlockManager::PP_KEY_IS_LEVELUP_COMPLETE, "True", &UnlockManager::GetLevelUpStatus},
    {AppConfig::PP_KEY_BRONZE_COLLECTED, true, [] { return AppConfig::CheckRewardTaken(CrownType::BRONZE); }},
    {QelSkillProfiler::PP_LEVELS_TO_SKILL, R"({"3":4})",
     [] { return QelSkillProfiler::Instance()->GetPastSkillScore(4) == 4; }},
    {QelSkillProfiler::PP_LEVELS_TO_BALLS, R"({"3":2})",
     [] { return Prefs::GetString(QelSkillProfiler::PP_LEVELS_TO_BALLS) == R"({"3":2})"; }},
    {"LIFE_KEY", "2030-01-01T00:00:00",
     [] { return !TimelyEventsManager::CheckVisibility(TimelyEventsManager::BonusEvents::Life); }},
    {"LocalAnalytics.Data", R"({"TierValue":5,"InstallationDate":"2026-01-01T00:00:00Z"})",
     [] { return LocalAnalytics::Instance()->GetDollarsInAppPurchase() == 5; }},
    {"LocalAnalytics.FirstSession", "5",
     [] { return LocalAnalytics::Instance()->GetFirstSessionTime() == DateTime(5); }},
    {"LocalAnalytics.LastSessionEnd", "5",
     [] { return LocalAnalytics::Instance()->GetLastSessionCloseTime() == DateTime(5); }},
    {"AnalyticsUserId", "Me", [] { return QelGoogleAnalytics::Instance()->UserId == "Me"; }},
    {"Version", "6.0.0", [] { return QelGoogleAnalytics::Instance()->PreviousBuildVersion == "6.0.0"; }},
    {NItemManager::PP_KEY_TICKET, 1, [] { return ReadEndlessItems().Ticket == 1; }},
    {NItemManager::PP_KEY_SILVER, 3, [] { return ReadEndlessItems().SilverKey == 3; }},
    {NItemManager::PP_KEY_GOLD, 2, [] { return ReadEndlessItems().GoldKey == 2; }},
};

template <class... Managers>
void StartAfresh() {
    ((Managers::HasInstance() ? DestroyNow(Managers::Instance()->Owner()) : void()), ...);
    (Managers::Instance(), ...);
}

TEST(DamagedSave, GarbageInOneKeyCostsNoOther) {
    UsePlainLevels();
    Log::SetTerminalLevel(Log::Level::Failure);
    const auto restart =
        StartAfresh<LocalAnalytics, LevelPlayerPrefs, ItemManager, BoostManager, QelSkillProfiler, QelGoogleAnalytics>;
    for (const StoredKey& damaged : KEYS) {
        for (const Value& garbage : std::vector<Value>{"\xff{oops", "null", "", "[1]", R"({"3":"x"})", -7, true}) {
            SCOPED_TRACE(std::string(damaged.key) + " holds " + garbage.ToText());
            LevelPlayerPrefs::Instance()->Reset();
            for (const StoredKey& stored : KEYS)
                Prefs::Set(stored.key, &stored == &damaged ? garbage : stored.value);
            restart();
            TimelyEventsManager::Initilize();
            PauseFor(1);
            RunFrames();

            for (const StoredKey& stored : KEYS)
                EXPECT_TRUE(stored.isKept() || &stored == &damaged) << stored.key;
            EXPECT_GE(ItemManager::CapOfLife(), 5);
            EXPECT_EQ(AppConfig::GetCrownType(), CrownType::NONE);
        }
    }
}

/// What a key holds, which tells what damage the game can see in it.
enum class Kind {
    Count,     // a whole number never below 0, nor above what an int holds
    Level,     // a level of the map, or the one after the last
    Reported,  // the highest level won, which is never past the levels that the save knows of
    Number,    // a whole number of either sign
    Ticks,     // a moment, as a whole number of ticks
    Truth,     // a truth value
    TruthText, // "True" or "False"
    TicksText, // a moment, as a text of its ticks
    DateText,  // a moment, as a text of its date
    Record,    // a JSON object
    List,      // a JSON list
    Boosts,    // the record of boosts, whose counts are never below 0
    Text,      // a text of no shape of its own, in which only a number is damage
};

/// A key that the game stores, and what it holds. A key that ends in `*` stands for every key that begins so.
struct KeyKind {
    std::string_view key;
    Kind kind;
    /// For a count, what the game stores at the least and at the most.
    std::int64_t low = 0, high = INT_MAX;
    /// What reads the key where a visit to the map, its pages and a level does not, as many ways of the game read a
    /// key only at a moment of their own.
    void (*read)(std::string_view key) = nullptr;
    /// What the log says of the key's damage, where its owner names it otherwise.
    const char* told = nullptr;
    /// Whether a visit may write the key before anything reads it, as a new village writes when it was made.
    bool writtenFirst = false;
    /// A sound value, for a key that the career does not come to store, which the test puts in its save.
    Value sound = {};

    bool Names(std::string_view stored) const {
        return key.ends_with('*') ? stored.starts_with(key.substr(0, key.size() - 1)) : stored == key;
    }
};

/// What a key names after its prefix.
std::string_view Suffix(std::string_view key) {
    return key.substr(key.find_last_of("_Y") + 1);
}

void ReadRaidStage(std::string_view key) {
    RaidTutorial::IsTutorialSeen(*ParseEnum<RaidTutorial::Stage>(key));
}

/// A truth value that its owner reads at a moment of its own, or from a class that the tests cannot reach.
void ReadTruth(std::string_view key) {
    Prefs::GetBool(key);
}

/// A truth value kept as text that its owner reads at a moment of its own.
void ReadTruthText(std::string_view key) {
    QelPlayerPrefs::GetBool(key, false);
}

/// A number that its owner reads as a whole number of any size at a moment of its own, as a pop-up does as it opens or
/// the duel as the next one starts.
void ReadWhole(std::string_view key) {
    Prefs::GetInt(key);
}

/// A record that its owner reads at a moment of its own, as the raid's report does as it opens.
template <class Record>
void ReadRecord(std::string_view key) {
    QelJsonConvert::DeserializePlayerPrefs<Record>(key);
}

/// One of the numbers that a pack's banner draws once and keeps.
void ReadPackNumber(std::string_view key) {
    SpecialPackExtras::Number(key);
}

/// Every key that the game stores.
const KeyKind KINDS[] = {
    {"Gems", Kind::Count},
    {"Lifes", Kind::Count},
    {"Spins", Kind::Count},
    {.key = "CapOfLife", .kind = Kind::Count, .sound = 6},
    {"InfiniteLifeKey", Kind::Ticks},
    {.key = "ItemManager.EarningByLevel_*",
     .kind = Kind::Count,
     .read =
         [](std::string_view key) { ItemManager::Instance()->GetEarningByLevel(std::stoi(std::string(Suffix(key)))); }},
    {"ppKeyBoostPurchased", Kind::Boosts},
    {"ppKeyInfiniteBoostPurchased", Kind::Record},
    {.key = "MaxUnlockedLevel", .kind = Kind::Level, .told = "The highest unlocked level was damaged"},
    {"HighScorePP", Kind::Reported},
    {"TotalStars", Kind::Count},
    {.key = "TotalFirstPins",
     .kind = Kind::Count,
     .read = [](std::string_view) { LevelPlayerPrefs::GetTotalFirstPins(); },
     .sound = 9},
    {LevelPlayerPrefs::PP_LEVEL_SCORE_MAP, Kind::Record},
    {LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP, Kind::Record},
    {LevelPlayerPrefs::PP_RATED_LEVEL_MAP, Kind::Record},
    {LevelPlayerPrefs::PP_BUBBLE_CHEST_DETAIL, Kind::Record},
    {.key = UnlockManager::PP_KEY_PREMIUM_CHARACTER_ZIR,
     .kind = Kind::Truth,
     .read = [](std::string_view) { UnlockManager::IsPremiumCharacterZirUnlocked(); },
     .sound = true},
    {.key = UnlockManager::PP_KEY_IS_LEVELUP_COMPLETE,
     .kind = Kind::TruthText,
     .read = [](std::string_view) { UnlockManager::GetLevelUpStatus(); },
     .writtenFirst = true},
    {.key = AppConfig::PP_KEY_BRONZE_COLLECTED,
     .kind = Kind::Truth,
     .read = [](std::string_view) { AppConfig::CheckRewardTaken(CrownType::BRONZE); },
     .sound = true},
    {QelSkillProfiler::PP_LEVELS_TO_SKILL, Kind::Record},
    {QelSkillProfiler::PP_LEVELS_TO_BALLS, Kind::Record},
    {.key = "LIFE_KEY",
     .kind = Kind::DateText,
     .read = [](std::string_view) { TimelyEventsManager::Initilize(); },
     .sound = "2030-01-01T00:00:00"},
    {"LocalAnalytics.Data", Kind::Record},
    {"LocalAnalytics.FirstSession", Kind::TicksText},
    {"LocalAnalytics.LastSessionEnd", Kind::TicksText},
    {"AnalyticsUserId", Kind::Text},
    {"Version", Kind::Text},
    {NItemManager::PP_KEY_TICKET, Kind::Count},
    {NItemManager::PP_KEY_SILVER, Kind::Count},
    {NItemManager::PP_KEY_GOLD, Kind::Count},
    {"AppVerifier.ViewCount", Kind::Record},
    {.key = "AttackLandmarkSelect", .kind = Kind::Truth, .read = &ReadRaidStage},
    {.key = "AttackerSelect", .kind = Kind::Truth, .read = &ReadRaidStage},
    {.key = "BackToMap", .kind = Kind::Truth, .read = &ReadRaidStage},
    {.key = "BillingManager.PastTransaction", .kind = Kind::Record, .told = "The transaction history cannot be read"},
    {.key = "BillingManager.PastTransaction.Copy",
     .kind = Kind::Record,
     .told = "The copy of the transaction history cannot be read"},
    {.key = "Build", .kind = Kind::Truth, .read = &ReadRaidStage},
    {"BuildOClockManager.EventData", Kind::Record},
    {"CatchTheMinionController.EventData", Kind::Record},
    {"CatchTheMinionController.NotificationId", Kind::Number},
    {.key = "ChangeElement", .kind = Kind::Truth, .read = &ReadRaidStage},
    {"CharacterTheme", Kind::Number},
    {.key = "CloseBuildUI", .kind = Kind::Truth, .read = &ReadRaidStage},
    {"CoinBonanzaManager.EventData", Kind::Record},
    {.key = "CoinBonanzaManager.UnlockPopUpShown",
     .kind = Kind::Truth,
     .read = [](std::string_view) { CoinBonanzaManager::Instance()->CanShowEventUnlockPopUp(); }},
    {.key = "Completed_Levels", .kind = Kind::Number, .read = &ReadWhole},
    {.key = "ContinueUI.PP_KEY_TOTAL_CONTINUE_COUNT",
     .kind = Kind::Number,
     .read = [](std::string_view) { ContinueUI::TotalContinueCount(); }},
    {.key = "CostumeIndex", .kind = Kind::Number, .read = &ReadWhole, .writtenFirst = true},
    {"CrownRushManager.PP_KEY_CURRENT_STREAK", Kind::Number},
    {"CrownRushManager.PP_KEY_INTRO_SHOWN", Kind::Truth},
    {"DAILY_PREMIUM_REWARD_DATA_KEY", Kind::Record},
    {"DAILY_WELCOME_REWARD_DATA_KEY", Kind::Record},
    {.key = "DailyLoginRewardsPopUp.PP_KEY_CURRENT_DAY_OF_STREAK", .kind = Kind::Number, .read = &ReadWhole},
    {.key = "DailyLoginRewardsPopUp.PP_KEY_REWARD_COLLECT_DATE", .kind = Kind::Number, .read = &ReadWhole},
    {"DailyLoginRewardsPopUp.PP_KEY_REWARD_READY_TIME", Kind::TicksText},
    {"FirstTimeOpenApp", Kind::Number},
    {"FreeBoosterEventManager.EventData", Kind::Record},
    {.key = "GiftUI.FIRST_GIFT_GIVEN_KEY*",
     .kind = Kind::TruthText,
     .read = [](std::string_view key) { GiftUI::IsFirstGift(*ParseEnum<ReasonLabel>(Suffix(key))); }},
    {"GiftUI.PendingGifts", Kind::List},
    {"GoldPiggyBankManager.PiggyBankModel", Kind::Record},
    {.key = "GoldPiggyBankManager.Tutorial",
     .kind = Kind::TruthText,
     .read = [](std::string_view) { GoldPiggyBankManager::Instance()->IsTutorialShown(); }},
    {"HappyHourManager.EventData", Kind::Record},
    {"HitClient.ClientId", Kind::Text},
    {"KorvaLogin.PP_KEY_CACHED_CREDENTIALS", Kind::Record},
    {"LR_UNLOCK_STATUS", Kind::Text},
    {"LanguageCode", Kind::Text},
    {"LastClean", Kind::TicksText},
    {"LastLevelPlayed", Kind::Record},
    {"LevelBirdHitKey", Kind::Record},
    {"LevelMonitorKey", Kind::Record},
    {.key = "LiveOpsManager.Data", .kind = Kind::Record, .writtenFirst = true},
    {"LiveOpsManager.NewEventsAdded", Kind::Truth},
    {"LocalAnalytics.LastSessionStart", Kind::TicksText},
    {"LocalNotificationTracker.ScheduledNotificationsDict", Kind::Record},
    {"LocalNotifications.ImmideateNotification", Kind::Number},
    {.key = "LocalNotifications.ImmidiateLocalNotificationMessages",
     .kind = Kind::Record,
     .read =
         [](std::string_view) {
             QelJsonConvert::DeserializePlayerPrefs<LocalNotification>(LocalNotifications::PP_KEY_IMMEDIATE_MESSAGES);
         }},
    {.key = "LocalNotifications.NotiNumber",
     .kind = Kind::Number,
     .read = [](std::string_view) { LocalNotifications::ImmediateNotificationNumber(); }},
    {"LoginManager.GameInstall", Kind::TicksText},
    {"LoginManager.LastLogin", Kind::TicksText},
    {.key = "LowGem", .kind = Kind::Truth, .read = &ReadRaidStage},
    {"MultiplayerRaceManager.LocalData", Kind::Record},
    {"MultiplayerRaceManager.RaceNotifyId", Kind::Number},
    {"NotificationManagerKey2", Kind::Record},
    {.key = "OnlyOneGuard", .kind = Kind::Truth, .read = &ReadRaidStage},
    {"PPKey", Kind::Record},
    {"PP_CurrentEvent", Kind::Number},
    {.key = "PP_KEY_NEXT_ID", .kind = Kind::Number, .read = &ReadWhole},
    {"PP_KEY_NOTIFICATION_ID_MAP", Kind::Record},
    {.key = "PP_LastCommonEvent",
     .kind = Kind::Count,
     .low = -1,
     .high = static_cast<std::int64_t>(EventScheduler::CommonEvents.size()) - 1,
     .read = [](std::string_view) { EventScheduler::SetUpEvent(); }},
    {"PP_LevelUpPriceManager_Data", Kind::Record},
    {.key = "PP_PlayerRaidData",
     .kind = Kind::Record,
     .read = [](std::string_view) { RaidManager::GetPlayerRaidData(); }},
    {"PP_PlayerVillage", Kind::Record},
    {.key = "PP_VILLAGE_CREATE",
     .kind = Kind::DateText,
     .read = [](std::string_view) { RaidManager::GetVillageCreateDate(); },
     .writtenFirst = true},
    {.key = "PiggyBankCoinEffectUI.MessageDisplayIndex", .kind = Kind::Number, .read = &ReadWhole},
    {"PiggyBankManager.PiggyBankModel", Kind::Record},
    {"PlayGiftManager.RemainingSeconds", Kind::Number},
    {.key = "PlayGiftManager.SessionIndex", .kind = Kind::Number, .read = &ReadWhole, .writtenFirst = true},
    {"PowerUpRushManager.EventData", Kind::Record},
    {.key = "PpTutorialBatch1",
     .kind = Kind::Truth,
     .read = [](std::string_view) { RaidTutorial::HasRaidStartTutorialBegin(); }},
    {.key = "PpTutorialBatch2",
     .kind = Kind::Truth,
     .read = [](std::string_view) { RaidTutorial::IsBatchFirstComplete(); }},
    {"QelGoogleAnalytics.PP_KEY_LAST_SAVED_CLIENT_ID", Kind::Text},
    {"QelGoogleAnalytics.PP_LAST_SCREEN", Kind::Text},
    {"QelLoginReporter.Login*", Kind::TruthText},
    {.key = "QelPackDialogUI.ShownAfterWelcome",
     .kind = Kind::TruthText,
     .read = [](std::string_view) { QelPackDialogUI::IsShowAdsRequestShownAfterWelcomePack(); }},
    {"QelQuestManager.PP_KEY_ACTIVE_QUEST", Kind::Record},
    {"QelSetting", Kind::Record},
    {"QelTesterTool.TesterStatus", Kind::Number},
    {.key = "RaidStart", .kind = Kind::Truth, .read = &ReadRaidStage},
    {.key = "RewardMultiplier.LastMeter",
     .kind = Kind::Number,
     .read = [](std::string_view) { RewardMultiplier::GetMeter(); }},
    {"SaleManagerSales", Kind::List},
    {"ShortEventSchedular.PP_CurrentEvent", Kind::Number},
    {.key = "ShortEventSchedular.PP_LastEvent",
     .kind = Kind::Count,
     .low = -1,
     .high = static_cast<std::int64_t>(ShortEventSchedular::Events.size()) - 1,
     .read = [](std::string_view) { ShortEventSchedular::SetUpEvent(); }},
    {.key = "ShowAdPopup.ShownReqestAds",
     .kind = Kind::Truth,
     .read = [](std::string_view) { ShowAdPopup::IsShowAdsRequestShown(); }},
    {.key = SpecialPackExtras::PP_KEY_WELCOME_TAKE_PERCENTAGE,
     .kind = Kind::Count,
     .low = 62,
     .high = 81,
     .read = &ReadPackNumber},
    {.key = "StartChangeElement", .kind = Kind::Truth, .read = &ReadRaidStage},
    {.key = "SwapElement", .kind = Kind::Truth, .read = &ReadRaidStage},
    {"WagerEventManager.EventData", Kind::Record},
    {"WebCacher.CachedRequests", Kind::Record},
    {.key = "Welcome", .kind = Kind::Truth, .read = &ReadRaidStage},
    {"WelcomePackManagerLastSeenPack", Kind::Number},
    {.key = "WelcomeSeen",
     .kind = Kind::Truth,
     .read = [](std::string_view) { SeasonalPackManager::Instance()->IsPackSeen(PackType::WELCOME); }},
    {"MapUI_RaidIntro", Kind::Truth},
    {.key = "None", .kind = Kind::Truth, .read = &ReadRaidStage},
    {"MultiplayerRaceManager.TotalRaces", Kind::Number},
    {.key = "NewTourneyManager.BestRank",
     .kind = Kind::Number,
     .read = [](std::string_view) { NewTourneyManager::Instance()->BestRank(); }},
    {"NewTourneyManager.PlayerProgress", Kind::Record},
    {.key = "StarDuelController.LastEvent", .kind = Kind::Number, .read = &ReadWhole},
    {"StarDuelController.PlayerProgress", Kind::Record},
    {.key = "WinMenuAddons.DealDeclineTimes",
     .kind = Kind::Number,
     .read = [](std::string_view) { WinMenuAddons::SpecialOfferDeclinedTimes(); }},
    {"ZidivuvIrirManager.PlayerProgress", Kind::Record},
    // Keys that the career does not come to store, each with a sound value.
    {.key = AppConfig::PP_KEY_SILVER_COLLECTED,
     .kind = Kind::Truth,
     .read = [](std::string_view) { AppConfig::CheckRewardTaken(CrownType::SILVER); },
     .sound = true},
    {.key = AppConfig::PP_KEY_GOLD_COLLECTED, .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = "KorvaLogin.FBLoginStatus", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "KorvaLogin.GoogleLoginStatus", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "LoginManager.NumberOfDeadUserGifts",
     .kind = Kind::Number,
     .read = [](std::string_view) { LoginManager::NumberOfDeadUserGiftsGiven(); },
     .sound = 1},
    {.key = "ItemManager.PP_KEY_FIRE_LIFE_ADDED", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "WelcomePackManagerPackPurchaseCount",
     .kind = Kind::Number,
     .read = [](std::string_view) { WelcomePackManager::Instance()->IsPackPurchased(); },
     .sound = 1},
    {.key = WelcomePackManager::DRESS_PURCHASE_KEY,
     .kind = Kind::TruthText,
     .read = [](std::string_view) { WelcomePackManager::DressPurchased(); },
     .sound = "True"},
    {.key = "WelcomePackManagerPackAutoOpenAtLvl", .kind = Kind::Number, .read = &ReadWhole, .sound = 40},
    {.key = "LocalNotifications.Redeemed",
     .kind = Kind::Truth,
     .read = [](std::string_view) { LocalNotifications::ImmediateNotificationRedeemed(); },
     .sound = true},
    {.key = "WagerEventManager.LevelCompleted", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = LanternHandler::PP_SELECTED_PET_KEY,
     .kind = Kind::Number,
     .read = [](std::string_view) { LanternHandler::SavedPetIndex(); },
     .sound = 2},
    {.key = "PP_OfflineDays", .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = "PP_ConsumablePetActive", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "PP_LastRareEvent", .kind = Kind::Number, .read = &ReadWhole, .sound = 0},
    {.key = "QuizPopupUI.QuizFailNumber", .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = "CatchTheMinionController.LevelsPlayedInLastRush", .kind = Kind::Number, .read = &ReadWhole, .sound = 3},
    {.key = "LiveOpsManager.Participation", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "LocalAnalytics.IsRewardVideoSeen",
     .kind = Kind::Truth,
     .read = [](std::string_view) { LocalAnalytics::Instance()->IsRewardedVideoSeen(); },
     .sound = true},
    {.key = "GoldPiggyBankManager.DealShowLevel", .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = NewTourneyManager::PP_IS_TOURNEY_UNLOCKED,
     .kind = Kind::Truth,
     .read = [](std::string_view) { NewTourneyManager::Instance()->GetIsTourneyUnlocked(); },
     .sound = true},
    {.key = "SpinWheelUI.buyIndex", .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = "NeverlandUI.buyIndex", .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = "PP_key_VideoShownTimes", .kind = Kind::Number, .read = &ReadWhole, .sound = 2},
    {.key = "PP_VideoWatched", .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = RaidManager::PP_RAID_FUEL,
     .kind = Kind::Count,
     .read = [](std::string_view) { RaidManager::RaidFuel(); },
     .sound = 2},
    {.key = BuildOClockManager::PP_NEXT_START_DATE,
     .kind = Kind::Ticks,
     .read = [](std::string_view) { BuildOClockManager::Instance()->CheckTimePendingForUpcomingEvent(); },
     .sound = DateTime(2026, 3, 10).Ticks()},

    {.key = BubbleChestUI::REWARD_AVAILABLE_KEY, .kind = Kind::TruthText, .read = &ReadTruthText, .sound = "True"},
    {.key = BubbleChestUI::LAST_DAY, .kind = Kind::Number, .read = &ReadWhole, .sound = 9000},
    {.key = BubbleChestUI::BUBBLE_CHEST_MULTIPLIER, .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = BubbleChestUI::BUBBLE_COUNT_FOR_CHEST,
     .kind = Kind::Number,
     .read = &ReadWhole,
     .writtenFirst = true,
     .sound = 40},
    {.key = GoldPiggyBankManager::PIGGY_BANK_NOTIFICATION_ID_KEY, .kind = Kind::Number, .read = &ReadWhole, .sound = 7},
    {.key = PiggyBankManager::PIGGY_BANK_NOTIFICATION_ID_KEY, .kind = Kind::Number, .read = &ReadWhole, .sound = 8},
    {.key = SeasonalPackManager::PP_IS_ENABLE_SEASONS, .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = SaleManager::LastNowSaleKey,
     .kind = Kind::TicksText,
     .read = [](std::string_view key) { QelPlayerPrefs::GetDate(key); },
     .sound = "639081288000000000"},
    {.key = LoginManager::PP_KEY_NATIVE_FRIENDS,
     .kind = Kind::List,
     .read = [](std::string_view key) { QelJsonConvert::DeserializePlayerPrefs<std::vector<std::string>>(key); },
     .sound = R"(["Ann"])"},
    {.key = MapUI_FTUE::PP_NEW_MAP_UI_FTUE_KEY, .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = LiveOpsManager::PP_NextPuzzleLevel, .kind = Kind::Number, .read = &ReadWhole, .sound = 3},
    {.key = QelIdentifiers::PP_IDENTIFIER_KEY,
     .kind = Kind::Text,
     .read = [](std::string_view key) { Prefs::GetString(key); },
     .sound = "Random:me"},
    {.key = QelLoginReporter::REWARD_KEY, .kind = Kind::TruthText, .read = &ReadTruthText, .sound = "True"},
    {.key = WagerEventManager::PP_LEVEL_SET_KEY,
     .kind = Kind::List,
     .read = [](std::string_view key) { QelJsonConvert::DeserializePlayerPrefs<std::vector<int>>(key); },
     .sound = "[12,13,14]"},
    {.key = "WelcomePackOccrance", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    // The endless mode's records and ranks, which the game stores as a run ends or the leaderboards answer.
    {.key = NScoreManager::HIGH_SCORE_PP,
     .kind = Kind::Count,
     .high = INT64_MAX,
     .read = [](std::string_view) { NScoreManager::Instance()->RefreshPause(); },
     .sound = 3000},
    {.key = NScoreManager::HIGH_TIME_PP,
     .kind = Kind::Count,
     .high = INT64_MAX,
     .read = [](std::string_view) { NScoreManager::Instance()->RefreshPause(); },
     .sound = 30},
    {.key = NScoreManager::HIGH_KEY_COUNT_PP,
     .kind = Kind::Count,
     .high = INT64_MAX,
     .read = [](std::string_view) { NScoreManager::Instance()->RefreshPause(); },
     .sound = 5},
    {.key = NScoreManager::HIGH_SCORE_PP_RANK, .kind = Kind::Number, .read = &ReadWhole, .sound = 2},
    {.key = NScoreManager::HIGH_TIME_PP_RANK, .kind = Kind::Number, .read = &ReadWhole, .sound = 4},
    {.key = NScoreManager::HIGH_KEY_COUNT_PP_RANK, .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = VillageAttackCalculator::PP_KEY_ATTACK_DATA,
     .kind = Kind::Record,
     .read = &ReadRecord<AttackData>,
     .sound = R"({"gemsDeduct":40,"attackerName":"Ann"})"},
    {.key = VillageAttackCalculator::PP_KEY_ATTACK_COST,
     .kind = Kind::Record,
     .read = [](std::string_view) { VillageAttackCalculator::AttackedGemsDayWise(); },
     .sound = R"({"3":40})"},
    {.key = SeasonalRewardUI::PP_REWARD_STATUS,
     .kind = Kind::Record,
     .read = &ReadRecord<SeasonalRewardUI::SeasonalEventStatus>,
     .sound = R"({"themeCode":"Regular","rewardRecieved":true})"},
    {.key = LoveTaleHandler::LT_DATA_KEY, .kind = Kind::Record, .read = &ReadRecord<LoveTaleModel>, .sound = "{}"},
    {.key = BubbleChestUI::BUBBLE_CHEST_REWARD_DATA,
     .kind = Kind::Record,
     .read = &ReadRecord<BubbleChestRewardData>,
     .sound = R"({"BubbleCountForChest":40,"BubbleCountThreshold":40})"},
    {.key = QelDifficultyProfiling::PP_KEY,
     .kind = Kind::List,
     .read = &ReadRecord<std::deque<int>>,
     .sound = "[1,2,3]"},
    // Pending coins are paid as the game starts, so the career's coins stay as they were only with none pending.
    {.key = RateDialog::PP_PENDING_COINS,
     .kind = Kind::Count,
     .read = [](std::string_view) { RateDialog::PendingCoins(); },
     .sound = 0},
    {.key = BubbleThemeManager::PP_KEY_DRAGON_THEME, .kind = Kind::Number, .read = &ReadWhole, .sound = 2},
    {.key = RewardVideoRoulette::ROULETTE_COUNTER,
     .kind = Kind::Count,
     .read = [](std::string_view) { RewardVideoRoulette::VideosWatched(); },
     .sound = 3},
    // The social keys.
    {.key = LoginManager::DISCONNECT_PP_KEY, .kind = Kind::Number, .read = &ReadWhole, .sound = 1},
    {.key = AppleSignInManager::PP_KEY_APPLE_USER_ID,
     .kind = Kind::Text,
     .read = [](std::string_view key) { Prefs::GetString(key); },
     .sound = "apple.me"},
    {.key = FbAppRequestManager::FbLastInvitedKey,
     .kind = Kind::Ticks,
     .read = [](std::string_view key) { QelObscuredPrefs::GetDate(key); },
     .sound = DateTime(2026, 3, 10).Ticks()},
    // The numbers of the packs' banners.
    {.key = SpecialPackExtras::PP_KEY_WELCOME_LIKE_PERCENTAGE,
     .kind = Kind::Count,
     .low = 75,
     .high = 81,
     .read = &ReadPackNumber,
     .sound = 77},
    {.key = SpecialPackExtras::PP_KEY_WELCOME_FRIEND_NUMBER,
     .kind = Kind::Count,
     .low = 5,
     .high = 11,
     .read = &ReadPackNumber,
     .sound = 7},
    {.key = SpecialPackExtras::PP_KEY_PREMIUM_LIKE_PERCENTAGE,
     .kind = Kind::Count,
     .low = 75,
     .high = 81,
     .read = &ReadPackNumber,
     .sound = 77},
    {.key = SpecialPackExtras::PP_KEY_PREMIUM_TAKE_PERCENTAGE,
     .kind = Kind::Count,
     .low = 62,
     .high = 81,
     .read = &ReadPackNumber,
     .sound = 70},
    {.key = SpecialPackExtras::PP_KEY_PREMIUM_FRIEND_NUMBER,
     .kind = Kind::Count,
     .low = 5,
     .high = 11,
     .read = &ReadPackNumber,
     .sound = 7},
    {.key = SpecialPackExtras::PP_KEY_CHRISTMAS_LIKE_PERCENTAGE,
     .kind = Kind::Count,
     .low = 75,
     .high = 81,
     .read = &ReadPackNumber,
     .sound = 77},
    {.key = SpecialPackExtras::PP_KEY_CHRISTMAS_TAKE_PERCENTAGE,
     .kind = Kind::Count,
     .low = 61,
     .high = 81,
     .read = &ReadPackNumber,
     .sound = 70},
    {.key = SpecialPackExtras::PP_KEY_CHRISTMAS_FRIEND_NUMBER,
     .kind = Kind::Count,
     .low = 5,
     .high = 11,
     .read = &ReadPackNumber,
     .sound = 7},
    // A season's pack seen and bought, and an event rated.
    {.key = "PremiumSeen", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "PremiumPurchased", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "WelcomePurchased", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "IndependenceSeen", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "IndependencePurchased", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "ChristmasSeen", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "ChristmasPurchased", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "ValenTinesSeen", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "ValenTinesPurchased", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "EasterSeen", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "EasterPurchased", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "EnvironmentSeen", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "EnvironmentPurchased", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "HalloweenSeen", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "HalloweenPurchased", .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = "EventRatingUI.StarDuel", .kind = Kind::Truth, .read = &ReadTruth, .sound = true},
    {.key = "EventRatingUI.*", .kind = Kind::Truth, .read = &ReadTruth},
    // The version of a downloaded video, and what the tester's window keeps.
    {.key = "AssetBundleInfo.*", .kind = Kind::Number, .read = &ReadWhole},
    {.key = TestLevels::BuildOClockTestKey, .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = TestLevels::StarDualTestKey, .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = TestLevels::WAGERTestKey, .kind = Kind::Truth, .read = &ReadTruth, .sound = false},
    {.key = JsonTest::KEY,
     .kind = Kind::Record,
     .read = [](std::string_view) { JsonTest::Read(); },
     .sound = R"({"val3":"val3","obj1":{"val1":"val1"},"obj2":{"val2":"val2"}})"},
};

/// The ways in which the game can tell that a key of the kind is damaged.
std::vector<Value> Damages(const KeyKind& key) {
    const Value garbage = "\xff{oops", number = 5;
    switch (key.kind) {
    case Kind::Count:
        // A count that may be as large as a whole number holds is damaged only below its least.
        if (key.high == INT64_MAX)
            return {garbage, key.low - 7};
        return {garbage, key.low - 7, key.high == INT_MAX ? std::int64_t{1} << 40 : key.high + 1};
    case Kind::Level: return {garbage, -1, GlobalData::MAX_LEVEL + 7};
    case Kind::Reported: return {garbage, -1, 12345};
    case Kind::Number:
    case Kind::Truth: return {garbage};
    case Kind::Ticks: return {garbage, true, -5};
    case Kind::TruthText: return {"maybe", number};
    case Kind::TicksText: return {garbage, number, "-5"};
    case Kind::DateText: return {garbage, number};
    case Kind::Record: return {garbage, number, "[1]"};
    case Kind::List: return {garbage, number, R"({"a":1})"};
    case Kind::Boosts: return {garbage, number, "[1]", R"({"Bomb":-3})"};
    case Kind::Text: return {number};
    }
    return {};
}

const KeyKind* FindKind(std::string_view key) {
    const auto found = std::ranges::find_if(KINDS, [&](const KeyKind& kind) { return kind.Names(key); });
    return found == std::end(KINDS) ? nullptr : &*found;
}

PrefsDatabase::Entry ToEntry(const Value& value) {
    return value.IsText()   ? PrefsDatabase::Entry(value.AsText())
           : value.IsBool() ? PrefsDatabase::Entry(value.AsBool())
                            : PrefsDatabase::Entry(value.AsInt());
}

/// Writes a sound save of every key, and its copy beside it, in a data folder of nothing else; answers its entries.
PrefsDatabase::Entries WriteSoundSave() {
    const std::filesystem::path save = Paths::Data() / "save.db";
    std::filesystem::remove(save);
    std::filesystem::remove(Paths::Data() / "save-copy.db");
    Prefs::Open();
    LevelPlayerPrefs::Instance()->Reset();
    for (const StoredKey& stored : KEYS)
        Prefs::Set(stored.key, stored.value);
    Prefs::Set(ScoreManager::HIGH_SCORE_PP, 30);
    Prefs::Close();
    return PrefsDatabase(save).ReadAll();
}

// Each key that the game stores, damaged in each way while the game is closed, is taken from the last good copy of the
// save where that holds it, and otherwise keeps its default; either way the log names it, and every other key keeps
// what it holds.
TEST(DamagedSave, EachKeyDamagedEachWayIsTakenFromTheLastGoodCopy) {
    UsePlainLevels();
    Log::SetTerminalLevel(Log::Level::Failure);
    const auto restart = StartAfresh<LocalAnalytics, LevelPlayerPrefs, ItemManager, BoostManager, QelSkillProfiler,
                                     QelGoogleAnalytics, ScoreManager>;
    const std::filesystem::path save = Paths::Data() / "save.db", copy = Paths::Data() / "save-copy.db";
    for (const StoredKey& sound : KEYS) {
        const KeyKind& damaged = *FindKind(sound.key);
        for (const Value& damage : Damages(damaged)) {
            for (const bool withCopy : {true, false}) {
                SCOPED_TRACE(
                    fmt::format("{} holds {}{}", sound.key, damage.ToText(), withCopy ? "" : " without a copy"));
                // Damaged on the disk.
                auto entries = WriteSoundSave();
                entries[sound.key] = ToEntry(damage);
                PrefsDatabase::Create(save, entries);
                if (!withCopy)
                    std::filesystem::remove(copy);

                LogCapture log;
                Prefs::Open();
                restart();
                TimelyEventsManager::Initilize();
                PauseFor(1);
                RunFrames();
                for (const StoredKey& stored : KEYS)
                    EXPECT_TRUE(stored.isKept() || (&stored == &sound && !withCopy)) << stored.key;
                EXPECT_EQ(ScoreManager::Instance()->HighScore, 30);
                EXPECT_THAT(log.errors, testing::Contains(testing::AnyOf(
                                            testing::HasSubstr(fmt::format("\"{}\"", sound.key)),
                                            testing::HasSubstr("The highest unlocked level was damaged"))));
                Prefs::Close();
            }
        }
    }
}

// A last good copy that holds a number the game never stores is no better than the damaged save: the key keeps its
// default, or is rebuilt, and never takes the copy's number.
TEST(DamagedSave, ACopyThatIsDamagedTooIsNotTaken) {
    UsePlainLevels();
    Log::SetTerminalLevel(Log::Level::Failure);
    const std::filesystem::path save = Paths::Data() / "save.db", copy = Paths::Data() / "save-copy.db";
    const struct {
        const char* key;
        PrefsDatabase::Entry copied;
        bool (*isDefault)();
    } cases[] = {
        {"Gems", std::int64_t{-7}, [] { return ItemManager::Gems == 0; }},
        {"MaxUnlockedLevel", std::int64_t{GlobalData::MAX_LEVEL + 7},
         [] { return LevelPlayerPrefs::GetMaxUnlockedLevel() <= GlobalData::MAX_LEVEL + 1; }},
        {"ppKeyBoostPurchased", std::string(R"({"Bomb":-3})"),
         [] { return BoostManager::Instance()->GetBoostCount(BoostType::Bomb) == 0; }},
        {NItemManager::PP_KEY_GOLD, std::int64_t{-2}, [] { return ReadEndlessItems().GoldKey == 0; }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key);
        auto entries = WriteSoundSave();
        entries[each.key] = each.copied;
        PrefsDatabase::Create(copy, entries);
        entries[each.key] = std::string("lots");
        PrefsDatabase::Create(save, entries);

        LogCapture log;
        Prefs::Open();
        StartAfresh<LevelPlayerPrefs, ItemManager, BoostManager>();
        RunFrames();
        EXPECT_TRUE(each.isDefault());
        EXPECT_THAT(log.errors, testing::Not(testing::IsEmpty()));
        // The log says once what became of the key, and never that the copy's number was taken.
        EXPECT_THAT(log.errors, testing::Not(testing::Contains(testing::HasSubstr("taken from the last good copy"))));
        EXPECT_LE(std::ranges::count_if(log.errors,
                                        [&](const std::string& line) {
                                            return line.find(fmt::format("\"{}\"", each.key)) != std::string::npos;
                                        }),
                  1);
        Prefs::Close();
    }
    std::filesystem::remove(save);
    std::filesystem::remove(copy);
}

// A reported level is a level won, so one past every level that the save knows of (unlocked, won or played, here or in
// the last good copy) is damage and unlocks nothing: it is taken from the copy where that is known too, else it is
// none. One that the copy holds as well came from the leaderboard and stands.
TEST(DamagedSave, AReportedLevelPastEveryLevelTheSaveKnowsIsTakenFromTheCopy) {
    UsePlainLevels();
    Log::SetTerminalLevel(Log::Level::Failure);
    const std::filesystem::path save = Paths::Data() / "save.db", copy = Paths::Data() / "save-copy.db";
    const struct {
        std::int64_t saved;
        std::optional<std::int64_t> copied, copiedLevel;
        std::int64_t read;
        bool told;
        /// A highest level that is damaged too, and what the highest level comes to.
        const char* savedLevel = nullptr;
        int level = 40;
        /// The scores of the levels in the save, where they differ from the career's.
        const char* savedScores = nullptr;
    } cases[] = {
        {12345, 30, {}, 30, true},
        {12345, {}, {}, 0, true},
        {12345, 12345, {}, 12345, false, nullptr, 12345},
        {39, 30, {}, 39, false},
        {40, {}, {}, 40, false},
        {45, 30, 50, 45, false, nullptr, 45},
        {41, 30, {}, 30, true},
        // A copy's reported level past the known levels is no better, nor a copy's highest level past the last.
        {12345, 450, {}, 0, true},
        {12345, 30, GlobalData::MAX_LEVEL + 7, 30, true},
        // A level of no score was played, not won.
        {45, 30, {}, 30, true, nullptr, 40, R"({"3":500,"30":700,"45":0})"},
        // Rebuilt, a highest level takes the reported win only where the copy holds it too.
        {12345, {}, {}, 0, true, "lots", 31},
        {45, 45, 30, 45, false, "lots", 46},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} saved, {} copied", each.saved, each.copied.value_or(-1)));
        auto entries = WriteSoundSave();
        if (each.copied)
            entries[ScoreManager::HIGH_SCORE_PP] = *each.copied;
        if (each.copiedLevel)
            entries["MaxUnlockedLevel"] = *each.copiedLevel;
        PrefsDatabase::Create(copy, entries);
        if (!each.copied)
            std::filesystem::remove(copy);
        entries = PrefsDatabase(save).ReadAll();
        entries[ScoreManager::HIGH_SCORE_PP] = each.saved;
        if (each.savedLevel)
            entries["MaxUnlockedLevel"] = std::string(each.savedLevel);
        if (each.savedScores)
            entries[LevelPlayerPrefs::PP_LEVEL_SCORE_MAP] = std::string(each.savedScores);
        PrefsDatabase::Create(save, entries);

        LogCapture log;
        Prefs::Open();
        StartAfresh<LevelPlayerPrefs, ScoreManager>();
        RunFrames();
        EXPECT_EQ(ScoreManager::Instance()->HighScore, each.read);
        EXPECT_EQ(Prefs::GetLong(ScoreManager::HIGH_SCORE_PP), each.read);
        EXPECT_EQ(LevelPlayerPrefs::GetMaxUnlockedLevel(), each.level);
        EXPECT_EQ(log.Contains("\"HighScorePP\" is past the levels that the save knows of"), each.told);
        Prefs::Close();
    }
    std::filesystem::remove(save);
    std::filesystem::remove(copy);
}

/// A long player's save: a career of thirty levels, and then, with the map open to level 130, the village, the store's
/// wheel, the tourney, the endless mode's page, and a level won.
constexpr std::string_view LONG_CAREER = "career 30";
constexpr std::string_view FURTHER_ON = "clock +1d\npref MaxUnlockedLevel 130\npref Spins 1\nstart\n";
constexpr std::string_view TO_THE_MAP = R"(wait-for Buttons/Play 30
wait 1
tap Buttons/Play
wait-for Tabs/Map 30
)";
constexpr std::string_view THE_VILLAGE_AND_THE_WHEEL = R"(village 500 3 2
page store
wait 3
tap SpinWheel/Open
wait 2
tap Wheel/Spin
wait 8
greet 60
)";
constexpr std::string_view VISIT = R"(greet 30
page village
wait 3
page tourney
wait 3
page endless
wait 3
page store
wait 3
page map
wait 2
level 31
play win
wait 5
)";

// Every key of a long player's save has its row, so a key that the game comes to store is damaged too; each, damaged in
// each way of its kind, is logged by its key and taken from the last good copy, or keeps its default, which the log
// says. With the copy, the player keeps the level, coins and boosts.
TEST(DamagedSave, EveryKeyOfALongCareerDamagedEachWayIsLoggedAndTakenFromTheCopy) {
    const std::filesystem::path career = DataFolder() / "career";
    for (const std::string& life :
         {std::string(LONG_CAREER), fmt::format("{}{}{}{}", FURTHER_ON, TO_THE_MAP, THE_VILLAGE_AND_THE_WHEEL, VISIT)})
        ASSERT_THAT(GameLife(career, life, [](std::vector<std::string>&) {}).Faults(), testing::IsEmpty());
    PrefsDatabase::Entries sound = PrefsDatabase(career / "save.db").ReadAll();
    for (const auto& [key, entry] : sound)
        EXPECT_TRUE(FindKind(key)) << key << " has no row";
    for (const KeyKind& kind : KINDS)
        if (!kind.sound.IsNull())
            sound.try_emplace(std::string(kind.key), ToEntry(kind.sound));

    std::size_t ways = 0;
    for (const KeyKind& kind : KINDS)
        ways = std::max(ways, Damages(kind).size());
    const std::filesystem::path folder = DataFolder() / "damaged";
    for (std::size_t way = 0; way < ways; ++way) {
        for (const bool withCopy : {true, false}) {
            SCOPED_TRACE(fmt::format("damage {}{}", way, withCopy ? "" : " without a copy"));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            PrefsDatabase::Entries entries = sound;
            std::map<std::string, Value> damaged;
            for (auto& [key, entry] : entries) {
                const KeyKind* kind = FindKind(key);
                // Without it, the game would begin anew with its first lessons, on the way to none of the other keys.
                if (!kind || Damages(*kind).size() <= way || (!withCopy && key == "FirstTimeOpenApp"))
                    continue;
                damaged.emplace(key, Damages(*kind)[way]);
                entry = ToEntry(Damages(*kind)[way]);
            }
            PrefsDatabase::Create(folder / "save.db", entries);
            if (withCopy)
                PrefsDatabase::Create(folder / "save-copy.db", sound);

            // With the copy, the player comes to the map with the level and coins of the career.
            std::string script = fmt::format("clock +2d\nstart\n{}", TO_THE_MAP);
            for (const char* key : {"MaxUnlockedLevel", "HighScorePP", "Gems"})
                if (withCopy)
                    script += fmt::format("expect-pref {} {}\n", key, std::get<std::int64_t>(sound.at(key)));
            // The life's copy of the capture hears all that the game logs.
            const LogCapture log;
            const auto named = [&](const std::string& key) {
                const char* told = FindKind(key)->told;
                return log.Contains(fmt::format("\"{}\"", key)) || (told && log.Contains(told));
            };
            const auto allNamed = [&](std::vector<std::string>& faults) {
                for (const auto& [key, damage] : damaged) {
                    const KeyKind& kind = *FindKind(key);
                    // Some of the game write a key anew before they read it, and then there is nothing to tell.
                    if (named(key) || (kind.writtenFirst && Prefs::Get(key) != damage))
                        continue;
                    if (kind.read)
                        kind.read(key);
                    if (!named(key))
                        faults.push_back(fmt::format("{} held {} and the log does not name it", key, damage.ToText()));
                }
            };
            EXPECT_THAT(GameLife(folder, script + std::string(VISIT), allNamed).Faults(), testing::IsEmpty());
        }
    }
}

} // namespace
} // namespace zorbel::test
