/*
 * Fixes the stored form of records and what becomes of them when the text is damaged. Two sample
 * records go through JSON, BSON and XML, and damaged texts are put straight into Prefs and read
 * through the converter. The common rule for stored data is to keep what reads, fall back to a
 * default for the rest and log an error naming the place. Dates, flags, locks and the in-memory
 * map are checked for their own fallbacks.
 */
#include "foundation/storage/InMemoryMap.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelLock.h"
#include "foundation/storage/QelObscuredPrefs.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/storage/QelSerializer.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel {
namespace {

// Holds one member of each kind that is easy to get wrong: a float without a fraction, an enum as
// value and as key, a 64-bit number too large for a double to hold exactly, text that needs
// escaping, and a link to its own type. The order in FIELDS is the order in the stored text.
struct Record {
    float seconds = 86400;
    float share = 0.1f;
    DayOfWeek day = DayOfWeek::Friday;
    DateTime when{2024, 3, 5, 14, 7, 9, DateTimeKind::Utc};
    std::string text = "\"é\"\n<[";
    std::map<int, std::vector<bool>> byNumber = {{3, {true}}, {4, {}}};
    std::map<DayOfWeek, std::int64_t> byName = {{DayOfWeek::Monday, INT64_MAX}};
    std::shared_ptr<Record> next;
    FIELDS(seconds, share, day, when, text, byNumber, byName, next)
};

// The default count of 3 differs from the fallback's 9 used below, so a test can tell a missing
// member from a record given up as a whole.
struct Small {
    int count = 3;
    std::optional<int> limit;
    std::vector<int> list;
    FIELDS(count, limit, list)
};

} // namespace

// An enum is written as its number when it is a value (Friday is 5) but by its name when it is a
// map's key. Changing either form would make records already stored unreadable.
TEST(QelJsonConvert, WritesTheStoredFormAndReadsItBack) {
    const std::string text =
        R"({"seconds":86400.0,"share":0.1,"day":5,"when":"2024-03-05T14:07:09Z","text":"\"é\"\n<[",)"
        R"("byNumber":{"3":[true],"4":[]},"byName":{"Monday":9223372036854775807},"next":null})";
    EXPECT_EQ(QelJsonConvert::Serialize(Record()), text);
    // Starts with other values than the text holds, so a member that PopulateObject skipped would
    // show in the comparison.
    Record other{.seconds = 1, .share = 2, .day = {}, .when = {}, .text = "", .byNumber = {}, .byName = {}, .next = {}};
    EXPECT_TRUE(QelJsonConvert::PopulateObject(text, other));
    EXPECT_EQ(QelJsonConvert::Serialize(other), text);
    // Leaving out nulls drops the unset limit, but the empty list is a value and stays.
    EXPECT_EQ(QelJsonConvert::SerializeObjectIgnoreNull(Small(), QelJsonConvert::Formatting::Indented),
              "{\n  \"count\": 3,\n  \"list\": []\n}");
}

TEST(QelJsonConvert, AnswersUnreadableTextWithTheDefaultAndOneError) {
    const Small fallback{9, {}, {}};
    const struct {
        std::string stored;
        int count, errors;
    } cases[] = {{R"({"gone":1})", 3, 0},
                 {R"({"count":4)", 9, 1},
                 // A member that does not read is as one that is missing.
                 {R"({"count":"many"})", 3, 1},
                 {"null", 9, 0},
                 {"[]", 9, 1},
                 {std::string(100'000, '['), 9, 1}};
    // Unknown members are ignored silently. Broken syntax or a wrong outer type gives the caller's
    // fallback and one error, while a stored null gives the fallback without one. The very deep
    // nesting must end as an ordinary error too, not exhaust the stack.
    for (const auto& [stored, count, errors] : cases) {
        test::LogCapture log;
        Prefs::SetString("key", stored);
        EXPECT_EQ(QelJsonConvert::DeserializePlayerPrefs("key", fallback).count, count) << stored.substr(0, 20);
        EXPECT_EQ(std::ssize(log.errors), errors) << stored.substr(0, 20);
    }
    EXPECT_EQ(QelJsonConvert::DeserializePlayerPrefs("absent", fallback).count, 9);
    // For a pointer, null is a valid value, so the fallback is not used.
    EXPECT_FALSE(QelJsonConvert::Deserialize("null", std::make_shared<Small>()));
}

TEST(QelJsonConvert, OneBadFieldCostsOnlyThatField) {
    test::LogCapture log;
    Prefs::SetString("boosts", R"({"Monday":"five","Tuesday":3,"Someday":1,"Sunday":2})");
    EXPECT_EQ((QelJsonConvert::DeserializePlayerPrefs<std::map<DayOfWeek, int>>("boosts")),
              (std::map<DayOfWeek, int>{{DayOfWeek::Tuesday, 3}, {DayOfWeek::Sunday, 2}}));
    ASSERT_EQ(log.errors.size(), 2);
    EXPECT_THAT(log.errors[0],
                testing::AllOf(testing::HasSubstr("\"boosts\""), testing::HasSubstr("Monday: expected")));
    EXPECT_THAT(log.errors[1], testing::AllOf(testing::HasSubstr("\"boosts\""), testing::HasSubstr("Someday")));

    // Deep within, each member that reads is kept, and the log tells the way to the one that does not.
    log.errors.clear();
    Prefs::SetString("record", R"({"seconds":"long","share":0.5,"when":"soon","byNumber":{"3":[false],"4":"x"},)"
                               R"("next":{"text":"kept","byName":{"Monday":[]},"day":2},"day":{"a":1}})");
    const Record read = QelJsonConvert::DeserializePlayerPrefs<Record>("record");
    EXPECT_EQ(read.seconds, 86400);
    EXPECT_EQ(read.share, 0.5f);
    EXPECT_EQ(read.when, Record().when);
    EXPECT_EQ(read.day, DayOfWeek::Friday);
    // A map that is read replaces the default one instead of merging with it: the default's entry
    // 4 does not come back when the stored one fails. The same leaves next->byName empty, without
    // the default Monday.
    EXPECT_EQ(read.byNumber, (std::map<int, std::vector<bool>>{{3, {false}}}));
    ASSERT_TRUE(read.next);
    EXPECT_EQ(read.next->text, "kept");
    EXPECT_EQ(read.next->day, DayOfWeek::Tuesday);
    EXPECT_TRUE(read.next->byName.empty());
    // Errors come in the order of the stored text, not of FIELDS: day is third among the fields
    // but last in the text, and so last here.
    const std::vector<std::string> places = {"seconds:", "when:", "byNumber.4:", "next.byName.Monday:", "day:"};
    ASSERT_EQ(log.errors.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_THAT(log.errors[i], testing::AllOf(testing::HasSubstr("\"record\""), testing::HasSubstr(places[i])));

    // An entry of a map that does not read whole is left out, as its owner may make it afresh.
    log.errors.clear();
    Prefs::SetString("entries", R"({"a":{"count":"x","list":[1]},"b":{"count":2}})");
    const auto entries = QelJsonConvert::DeserializePlayerPrefs<std::map<std::string, Small>>("entries");
    EXPECT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.contains("b") ? entries.at("b").count : 0, 2);
    ASSERT_EQ(log.errors.size(), 1);
    EXPECT_THAT(log.errors[0], testing::HasSubstr("a.count:"));

    // Content that the game ships is read strictly: there a bad member is a fault of the whole.
    {
        const StrictReading strict;
        EXPECT_THROW(FromValue<Small>(Json::Parse(R"({"count":"many","list":[1]})")), DataError);
    }
    // Outside the converter nothing is skipped either.
    EXPECT_THROW(FromValue<Small>(Json::Parse(R"({"count":"many"})")), DataError);
}

TEST(QelJsonConvert, ARecordThatCannotBeWrittenLeavesTheStoredOne) {
    test::LogCapture log;
    // A record that links to itself has no finite text, so writing has to give up before it
    // touches the stored value.
    const auto loop = std::make_shared<Record>();
    loop->next = loop;
    Prefs::SetString("key", "{}");
    QelJsonConvert::SerializeObscuredPrefs("key", *loop);
    // Breaks the cycle of shared pointers, which would otherwise keep the record alive for good.
    loop->next.reset();
    EXPECT_EQ(Prefs::GetString("key"), "{}");
    EXPECT_EQ(log.errors.size(), 1);
}

TEST(QelSerializer, RecordsSurviveBsonAndXml) {
    Record record;
    record.seconds = 2.5f;
    record.text = " <&> ";
    record.next = std::make_shared<Record>();
    const std::string json = QelSerializer::SerializeJson(record);
    // Record has no comparison of its own, so both round trips are compared by their JSON.
    EXPECT_EQ(QelSerializer::SerializeJson(QelSerializer::Deserialize<Record>(*QelSerializer::Serialize(record))),
              json);
    EXPECT_EQ(QelSerializer::SerializeJson(QelXmlSerializer::Deserialize<Record>(QelXmlSerializer::Serialize(record))),
              json);

    test::LogCapture log;
    // The two readers fail differently: unreadable BSON gives an empty result, unreadable XML
    // throws.
    EXPECT_FALSE(QelSerializer::Deserialize<Record>(std::vector<std::uint8_t>{9, 0, 0}));
    EXPECT_THROW(QelXmlSerializer::Deserialize<Record>("<Record>"), DataError);
}

TEST(StoredDates, KeepTheirTicksAndFallBackWhenUnreadable) {
    const DateTime date(2024, 3, 5, 1, 2, 3, DateTimeKind::Utc);
    QelPlayerPrefs::SetDate("text", date);
    QelObscuredPrefs::SetDate("number", date);
    // The date was stored as UTC but comes back without the Z: only the ticks are kept in this
    // form, not the kind.
    EXPECT_EQ(QelPlayerPrefs::GetDate("text").ToString("o"), "2024-03-05T01:02:03");
    EXPECT_EQ(QelObscuredPrefs::GetDate("number"), date);

    // Text that is no number and ticks outside the range of a DateTime both give the caller's
    // date.
    for (const char* stored : {"soon", "-1", "3155378976000000000"}) {
        Prefs::SetString("text", stored);
        EXPECT_EQ(QelPlayerPrefs::GetDate("text", date), date) << stored;
    }
    test::LogCapture log;
    Prefs::SetLong("number", -1);
    EXPECT_EQ(QelObscuredPrefs::GetDate("number", date), date);
    EXPECT_EQ(log.errors.size(), 1);

    // Case and surrounding spaces do not matter, but 1 does not read as true.
    Prefs::SetString("flag", " tRUE ");
    EXPECT_TRUE(QelPlayerPrefs::GetBool("flag", false));
    Prefs::SetString("flag", "1");
    EXPECT_FALSE(QelPlayerPrefs::GetBool("flag", false));
}

TEST(RunTimeValues, UnknownNamesAnswerTheCallersDefault) {
    EXPECT_TRUE(QelLock::Instance()->IsOpen("door", true));
    QelLock::Instance()->Lock("door");
    EXPECT_FALSE(QelLock::Instance()->IsOpen("door", true));

    EXPECT_EQ(InMemoryMap::Instance()->Get("count", 4), 4);
    InMemoryMap::Instance()->Set("count", 5);
    EXPECT_EQ(InMemoryMap::Instance()->Get("count", 4), 5);
    // A value asked for as another type throws; the caller's default is only for names that were
    // never set.
    EXPECT_THROW(InMemoryMap::Instance()->Get<std::string>("count"), std::bad_any_cast);
}

} // namespace zorbel
