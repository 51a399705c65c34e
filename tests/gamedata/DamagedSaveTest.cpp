#include "accounts/gameservices/ScoreManager.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/difficulty/QelSkillProfiler.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/inventory/TimelyEventsManager.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/storage/Paths.h"
#include "platform/storage/PrefsDatabase.h"
#include "play/endless/NItemManager.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <filesystem>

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
    Level,     // a level of the map
    Ticks,     // a moment, as a whole number
    Truth,     // a truth value
    TruthText, // "True" or "False"
    TicksText, // a moment, as a text of its ticks
    Record,    // a JSON record
    Boosts,    // the record of boosts, whose counts are never below 0
    AnyText,   // a text of no shape of its own, in which only a number is damage
};

struct KeyKind {
    const char* key;
    Kind kind;
};

const KeyKind KINDS[] = {
    {"Gems", Kind::Count},
    {"Lifes", Kind::Count},
    {"Spins", Kind::Count},
    {"CapOfLife", Kind::Count},
    {"InfiniteLifeKey", Kind::Ticks},
    {"ItemManager.EarningByLevel_3", Kind::Count},
    {"ppKeyBoostPurchased", Kind::Boosts},
    {"ppKeyInfiniteBoostPurchased", Kind::Record},
    {"MaxUnlockedLevel", Kind::Level},
    {"TotalStars", Kind::Count},
    {"TotalFirstPins", Kind::Count},
    {LevelPlayerPrefs::PP_LEVEL_SCORE_MAP, Kind::Record},
    {LevelPlayerPrefs::PP_PLAYED_LEVEL_MAP, Kind::Record},
    {LevelPlayerPrefs::PP_RATED_LEVEL_MAP, Kind::Record},
    {LevelPlayerPrefs::PP_BUBBLE_CHEST_DETAIL, Kind::Record},
    {UnlockManager::PP_KEY_PREMIUM_CHARACTER_ZIR, Kind::Truth},
    {UnlockManager::PP_KEY_IS_LEVELUP_COMPLETE, Kind::TruthText},
    {AppConfig::PP_KEY_BRONZE_COLLECTED, Kind::Truth},
    {QelSkillProfiler::PP_LEVELS_TO_SKILL, Kind::Record},
    {QelSkillProfiler::PP_LEVELS_TO_BALLS, Kind::AnyText},
    {"LIFE_KEY", Kind::AnyText},
    {"LocalAnalytics.Data", Kind::Record},
    {"LocalAnalytics.FirstSession", Kind::TicksText},
    {"LocalAnalytics.LastSessionEnd", Kind::TicksText},
    {"AnalyticsUserId", Kind::AnyText},
    {"Version", Kind::AnyText},
    {NItemManager::PP_KEY_TICKET, Kind::Count},
    {NItemManager::PP_KEY_SILVER, Kind::Count},
    {NItemManager::PP_KEY_GOLD, Kind::Count},
};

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

/// Whether the game can tell the damage from a value that it stores.
bool Tells(Kind kind, const Value& damage) {
    const bool isText = kind == Kind::TruthText || kind == Kind::TicksText || kind == Kind::Record ||
                        kind == Kind::Boosts || kind == Kind::AnyText;
    if (!damage.IsText())
        return isText || (kind == Kind::Ticks && damage.IsBool()) ||
               ((kind == Kind::Count || kind == Kind::Level) && damage.IsInt() &&
                (damage.AsInt() < 0 || damage.AsInt() > GlobalData::MAX_LEVEL + 1));
    const std::string& text = damage.AsText();
    switch (kind) {
    // A record that holds nothing, or null, is one never written.
    case Kind::Record: return text != "" && text != "null" && !text.starts_with('{');
    case Kind::Boosts: return text != "" && text != "null";
    case Kind::AnyText: return false;
    default: return true;
    }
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
    const std::vector<Value> damages{"\xff{oops", "", "null", "[1]", R"({"Bomb":-3})", -7, std::int64_t{1} << 40, true};
    for (const KeyKind& damaged : KINDS) {
        const StoredKey& sound =
            *std::ranges::find_if(KEYS, [&](const StoredKey& key) { return std::string_view(key.key) == damaged.key; });
        for (const Value& damage : damages) {
            if (!Tells(damaged.kind, damage))
                continue;
            for (const bool withCopy : {true, false}) {
                SCOPED_TRACE(
                    fmt::format("{} holds {}{}", damaged.key, damage.ToText(), withCopy ? "" : " without a copy"));
                // Damaged on the disk.
                auto entries = WriteSoundSave();
                entries[damaged.key] = damage.IsText()   ? PrefsDatabase::Entry(damage.AsText())
                                       : damage.IsBool() ? PrefsDatabase::Entry(damage.AsBool())
                                                         : PrefsDatabase::Entry(damage.AsInt());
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
                                            testing::HasSubstr(fmt::format("\"{}\"", damaged.key)),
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
        Prefs::Close();
    }
    std::filesystem::remove(save);
    std::filesystem::remove(copy);
}

} // namespace
} // namespace zorbel::test
