#include "gamedata/config/AppConfig.h"
#include "gamedata/difficulty/QelSkillProfiler.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/inventory/TimelyEventsManager.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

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
    {LevelPlayerPrefs::PP_LEVEL_SCORE_MAP, R"({"3":500})", [] { return LevelPlayerPrefs::GetScore(3) == 500; }},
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

} // namespace
} // namespace zorbel::test
