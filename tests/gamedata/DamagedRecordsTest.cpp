#include "events/EventTable.h"
#include "platform/core/DateTime.h"
#include "platform/core/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "story/wager/WagerEventManager.h"
#include "support/Game.h"
#include "village/raid/VillageAttackCalculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorbel::test {
namespace {

/// A record that the live game stores: in the preference store under `key`, or, where `key` ends in ".json", as a file
/// of the data folder that a service or the backend's cloud copy reads back. `value` is a sound record of a player at
/// level 90; `moving` are members that the game itself moves on start, which are not compared.
struct StoredRecord {
    const char* key;
    const char* value;
    std::vector<std::string> moving = {};
    /// What its reader also logs when it throws the record away.
    const char* alsoLogged = nullptr;
    /// For a record that only a later step of the game reads, that step's reading; and whether it read the default.
    void (*read)() = nullptr;
    bool (*readsDefault)() = nullptr;
    /// What its reader logs of a field that does not read, for one that reads the record whole or not at all.
    const char* fieldLogged = nullptr;
    /// The one damage by which its reader logs `alsoLogged`, where the others read as its defaults without a word.
    const char* alsoLoggedBy = nullptr;
    /// What the game has made of the sound record by the pause, where it hands it on: none where it keeps it.
    const char* after = nullptr;

    bool IsFile() const { return std::string_view(key).ends_with(".json"); }
};

const StoredRecord OWN_RECORDS[] = {
    // The store and the rewards.
    {"BillingManager.PastTransaction",
     R"({"Transactions":[{"TransactionId":"t-1","ProductId":"coins_1","PurchaseStatus":2}]})",
     {},
     nullptr,
     nullptr,
     nullptr,
     "The transaction history cannot be read: Transactions.TransactionId"},
    {"GoldPiggyBankManager.PiggyBankModel",
     R"({"Coins":300,"MaxCoin":1500,"ExpiredShownNum":1,"IsFree":false,"AvailableDuration":"2026-03-04T10:00:00Z"})"},
    {"SaleManagerSales", R"([{"sale":50,"saleType":1,"start":"2026-03-03T09:00:00Z","end":"2026-03-04T09:00:00Z"}])"},
    // Two bombs whose flight a kill cut short, handed over on the next visit of the map.
    {.key = "GiftUI.PendingGifts",
     .value = R"([{"Id":"g-1","type":3,"quantity":2,"reason":3}])",
     .alsoLogged = "The stored record \"GiftUI.PendingGifts\" holds no list of gifts",
     .after = "[]"},
    {"DAILY_WELCOME_REWARD_DATA_KEY",
     R"({"_MAX_REWARDS":10,"lastDayRewardTaken":2,"welcomePurchaseDate":"2026-03-01T09:00:00Z"})"},
    {"DAILY_PREMIUM_REWARD_DATA_KEY", R"({"lastDayRewardTaken":5,"premiumPurchaseDate":"2026-02-20T09:00:00Z"})"},
    // The events: the timed events' run records are added from the event table.
    {"QelQuestManager.PP_KEY_ACTIVE_QUEST",
     R"({"tasks":[{"type":0,"identifier":"red","counter":20,"endCounter":50}],)"
     R"("reward":{"Id":"q-1","type":1,"quantity":30,"reason":5},)"
     R"("start":"2026-03-03T04:00:00Z","end":"2026-03-04T04:00:00Z","IsAwarded":false})"},
    {"PP_RewardStatus", R"({"themeCode":2,"rewardRecieved":true,"lastEventReward":"2026-02-01T00:00:00Z"})"},
    // The pass, the love tale and the wager.
    {"ZidivuvIrirManager.PlayerProgress",
     R"({"IsPassPurchased":true,"IsEventStartNotified":true,"CurrentTier":5,"CurrentTierStarsTarget":40,)"
     R"("CurrentSeasonMonth":3,"CurrentSeasonEndDate":"2026-03-31T23:59:59Z","TotalStarsCollected":12,"LevelStarsMap":{"80":3},"TierIdsForCollectedPaidRewards":[0,1]})"},
    {"LoveTaleHandler.EventData",
     R"({"levels":[1,1,1,1,0,0,0,0,0,0,0,0],"rewardStages":[1,0,0],"stagesClearedCount":0,"currentLevelIndex":4,)"
     R"("currentRewardIndex":1,"totalPendingLife":2,"currentRound":1,"IsIntroShown":true,"IsEventStarted":true,)"
     R"("StartTime":"2026-03-03T00:00:00Z","EndTime":"2026-03-04T12:00:00Z","WaitTimeForNextAppearance":"2026-03-09T00:00:00Z"})"},
    {"WagerEventManager.EventData",
     R"({"StartTime":"2026-02-28T00:00:00Z","EndTime":"2026-03-01T21:00:00Z","NextEventTime":"2026-03-07T00:00:00Z",)"
     R"("CurrentLevel":2,"MaxLevel":3,"Attempts":1,"Multiplier":2,"EntryCost":200,"EndPopupShown":true,"IntroShowed":true})"},
    // Read when a weekend's wager starts: a damaged set gives a new one.
    {"WagerEventManager.LevelSetKey",
     R"([41,57,63])",
     {},
     nullptr,
     [] { WagerEventManager::Instance()->SetWagerLevels(); },
     [] { return WagerEventManager::Instance()->WagerLevels.size() == WagerEventManager::levelSet.size(); }},
    // The village, the tourney, the duel and the race.
    {"PP_PlayerVillage",
     R"({"tier":0,"gem":140,"landmarks":[{"type":0,"stage":2,"guard":0},{"type":2,"stage":1,"guard":1},)"
     R"({"type":3,"stage":0,"guard":4},{"type":1,"stage":3,"guard":3}],)"
     R"("attackedTimes":2,"IsTutorialFinished":true})"},
    {"PP_PlayerRaidData", R"({"streak":3,"totalRaids":11})", {"LastVillageVisit"}},
    {"PP_KEY_ATTACK_DATA", R"({"gemsDeduct":48,"attackerName":"Mira"})"},
    // Read when a raid on the village is weighed: a damaged week has lost nothing yet.
    {"PP_KEY_ATTACK_COST",
     R"({"9557":30})",
     {},
     nullptr,
     [] { (void)VillageAttackCalculator::LastWeekAttackedLoot(); },
     [] { return VillageAttackCalculator::LastWeekAttackedLoot() == 0; }},
    {"NewTourneyManager.PlayerProgress",
     R"({"PlayerDataList":[{"avtaarId":3,"TotalStars":12,"playerName":"Oska","playerType":1,)"
     R"("starsUpdateTime":"2026-03-03T23:00:00Z","NoOfMaxLevelCanPlay":3,"SessionGapInSec":900}],)"
     R"("MyStars":{"Stars":{"88":3}},"EventStartTime":"2026-03-03T00:00:01Z","EventEndTime":"2026-03-03T23:59:59Z"})",
     {"CurrentRank"}},
    {"StarDuelController.PlayerProgress",
     R"({"OpponentData":{"Type":2,"TotalStars":14,"AvtaarId":2,"Name":"Juno"},"MyStars":{"Stars":{"88":3}},)"
     R"("PlayerStars":103,"Type":1,"IsEventStartNotified":true,"EventStartTime":"2026-03-02T10:00:00Z",)"
     R"("EventEndTime":"2026-03-04T10:00:00Z","OpponentInactiveTill":"2026-03-05T08:00:00Z"})"},
    {"MultiplayerRaceManager.LocalData",
     R"({"RaceStartLevel":80,"RaceEndLevel":99,"NewRacePopUpShown":true,"RaceStartTime":"2026-03-03T09:00:00Z",)"
     R"("RaceActualStartTime":"2026-03-03T09:00:00Z"})",
     {"Bots"}},
    // The player's settings; what is not a record of them reads as the defaults, and only null is told.
    {.key = "QelSetting",
     .value = R"({"animationOn":false,"musicOn":false,"soundOn":true,"colorBlindMode":2,"tapToShoot":false,)"
              R"("AvtaarId":7,"AvtaarName":"Mira","AvtaarCountry":"NO"})",
     .alsoLogged = "User Setting is null",
     .alsoLoggedBy = "Null"},
    // The accounts.
    // The identity is the one that the backend's pool gives on each start.
    {"KorvaLogin.PP_KEY_CACHED_CREDENTIALS", R"({"IdentityId":"region:1234","LoginProviders":[]})", {"IdentityId"}},
    {"WebCacher.CachedRequests", R"({"content://x":{"response":"{}","expiry":"2030-01-01T00:00:00Z"}})"},
    {"AppVerifier.ViewCount", R"({"app.one":3})"},
    // What the services and the backend keep beside the save.
    {"services/app-store.json", nullptr},
    {"services/identity.json", nullptr},
    {"services/identity-cache.json", nullptr},
    {"services/datasets.json", nullptr},
    {"services/game-services.json", nullptr},
    {"services/social.json", nullptr},
    {"services/consent.json", nullptr},
    {"cloud/identity-pool.json", nullptr},
    {"cloud/datasets.json", nullptr},
};

/// The records of the table, and the run record of each timed event, in its sound form.
std::vector<StoredRecord> AllRecords() {
    std::vector<StoredRecord> records(std::begin(OWN_RECORDS), std::end(OWN_RECORDS));
    // One without its record is named by the test of the event table.
    for (const EventDescriptor* event : EventTable::All())
        if (event->storedKey && event->soundRecord)
            records.push_back({event->storedKey, event->soundRecord});
    return records;
}

const std::vector<StoredRecord> RECORDS = AllRecords();

/// The ways a record is damaged: not JSON, JSON of the wrong type, null, and one field of the wrong type.
struct Damage {
    const char* name;
    /// None for the damaged field, which is made from the sound record.
    const char* text;
    /// What the reader logs when it throws the record away: it shows that the record was read.
    const char* error;
};

const Damage DAMAGES[] = {
    {"Garbage", "\xff{oops", "parse error"},
    {"WrongType", "\"lots\"", "expected"},
    {"Null", "null", nullptr},
    {"BadField", nullptr, nullptr},
};

/// The first member of a record within `value`, looking into lists as well, that is not itself a record; it is given
/// a value that no member reads. False where there is none.
bool DamageAField(Value& value) {
    if (value.IsArray())
        return std::ranges::any_of(value.AsArray(), &DamageAField);
    if (!value.IsObject())
        return false;
    for (auto& [name, member] : value.AsObject()) {
        if (!member.IsObject() && !member.IsArray()) {
            member = Json::Parse(R"({"bad":[]})");
            return true;
        }
        if (DamageAField(member))
            return true;
    }
    return false;
}

/// The damaged text, or none where the damage means nothing for the record.
std::optional<std::string> DamagedText(const StoredRecord& record, const Damage& damage) {
    if (damage.text)
        return damage.text;
    if (record.IsFile())
        return std::nullopt;
    Value value = Json::Parse(record.value);
    return DamageAField(value) ? std::optional(Json::Write(value)) : std::nullopt;
}

/// Whether `actual` holds every member of `expected` with its value; dates compare as moments.
bool Holds(const Value& actual, const Value& expected, const std::vector<std::string>& moving) {
    if (expected.IsObject()) {
        if (!actual.IsObject())
            return false;
        for (const auto& [name, member] : expected.AsObject())
            if (std::ranges::find(moving, name) == moving.end() &&
                (!actual.Find(name) || !Holds(*actual.Find(name), member, moving)))
                return false;
        return true;
    }
    // A list of records holds each of them, among those that the game adds.
    if (expected.IsArray() && actual.IsArray() && !expected.AsArray().empty() && expected.AsArray()[0].IsObject())
        return std::ranges::all_of(expected.AsArray(), [&](const Value& item) {
            return std::ranges::any_of(actual.AsArray(), [&](const Value& held) { return Holds(held, item, moving); });
        });
    if (expected.IsNumber() && actual.IsNumber())
        return expected.AsDouble() == actual.AsDouble();
    if (expected.IsText() && actual.IsText())
        if (const auto a = DateTime::TryParse(actual.AsText()), e = DateTime::TryParse(expected.AsText()); a && e)
            return *a == *e;
    return actual == expected;
}

class DamagedRecordsTest : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(DamagedRecordsTest, OneDamagedRecordCostsNoOther) {
    const StoredRecord& damaged = RECORDS[std::get<0>(GetParam())];
    const Damage& damage = DAMAGES[std::get<1>(GetParam())];
    const std::optional<std::string> text = DamagedText(damaged, damage);
    ASSERT_TRUE(text);
    Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 90 \n pref Gems 500 \n pref Lifes 5 \n"
             "pref LiveOpsManager.NewEventsAdded true");
    for (const StoredRecord& record : RECORDS)
        if (&record == &damaged && record.IsFile())
            ASSERT_TRUE(Files::Write(DataFolder() / record.key, *text));
        else if (!record.IsFile())
            Prefs::SetString(record.key, &record == &damaged ? *text : record.value);
    // A record that cannot be empty reads null as its default without a word; so does an empty file of a service.
    if (damage.error && !damaged.IsFile())
        game.log.Expect(damage.error);
    // A field that does not read is logged with the key of its record, which the rest of it keeps.
    if (!damage.text)
        game.log.Expect(damaged.fieldLogged ? std::string(damaged.fieldLogged)
                                            : fmt::format("\"{}\" could not read a field", damaged.key));
    if (damaged.alsoLogged && damage.text &&
        (!damaged.alsoLoggedBy || std::string_view(damaged.alsoLoggedBy) == damage.name))
        game.log.Expect(damaged.alsoLogged);
    LogCapture log;

    game.Run("start \n wait-for Buttons/Play 30 \n wait 1 \n tap Buttons/Play \n wait-for Tabs/Map 30 \n wait 3");
    for (const StoredRecord& record : RECORDS)
        if (record.read)
            record.read();
    if (damaged.readsDefault)
        EXPECT_TRUE(damaged.readsDefault());
    game.Run("pause");

    for (const StoredRecord& record : RECORDS) {
        if (&record == &damaged || record.IsFile())
            continue;
        SCOPED_TRACE(record.key);
        const std::string stored = Prefs::GetString(record.key);
        Value read;
        ASSERT_NO_THROW(read = Json::Parse(stored)) << stored;
        EXPECT_TRUE(Holds(read, Json::Parse(record.after ? record.after : record.value), record.moving)) << stored;
    }
    EXPECT_EQ(Prefs::GetInt("MaxUnlockedLevel"), 90);
    EXPECT_EQ(Prefs::GetInt("Gems"), 500);
    if (damaged.IsFile() && damage.error)
        EXPECT_TRUE(log.Contains("is broken")) << "the file was never read";
    game.Run("resume \n wait 1");
    // The damaged record was read, and thrown away.
    EXPECT_NO_THROW(game.log.CheckExpectedHaveCome());
}

std::string NameOf(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    std::string name = RECORDS[std::get<0>(info.param)].key;
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name + DAMAGES[std::get<1>(info.param)].name;
}

/// Each record with each damage that means something for it.
std::vector<std::tuple<int, int>> Rows() {
    std::vector<std::tuple<int, int>> rows;
    for (int record = 0; record < std::ssize(RECORDS); ++record)
        for (int damage = 0; damage < std::ssize(DAMAGES); ++damage)
            if (DamagedText(RECORDS[record], DAMAGES[damage]))
                rows.emplace_back(record, damage);
    return rows;
}

INSTANTIATE_TEST_SUITE_P(EachRecord, DamagedRecordsTest, testing::ValuesIn(Rows()), NameOf);

} // namespace
} // namespace zorbel::test
