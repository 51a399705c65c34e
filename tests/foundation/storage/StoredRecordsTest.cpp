#include "foundation/storage/InMemoryMap.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelLock.h"
#include "foundation/storage/QelObscuredPrefs.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/storage/QelSerializer.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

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

struct Small {
    int count = 3;
    std::optional<int> limit;
    std::vector<int> list;
    FIELDS(count, limit, list)
};

} // namespace

TEST(QelJsonConvert, WritesTheStoredFormAndReadsItBack) {
    const std::string text =
        R"({"seconds":86400.0,"share":0.1,"day":5,"when":"2024-03-05T14:07:09Z","text":"\"é\"\n<[",)"
        R"("byNumber":{"3":[true],"4":[]},"byName":{"Monday":9223372036854775807},"next":null})";
    EXPECT_EQ(QelJsonConvert::Serialize(Record()), text);
    Record other{.seconds = 1, .share = 2, .day = {}, .when = {}, .text = "", .byNumber = {}, .byName = {}, .next = {}};
    EXPECT_TRUE(QelJsonConvert::PopulateObject(text, other));
    EXPECT_EQ(QelJsonConvert::Serialize(other), text);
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
                 {R"({"count":"many"})", 9, 1},
                 {"null", 9, 0},
                 {"[]", 9, 1},
                 {std::string(100'000, '['), 9, 1}};
    for (const auto& [stored, count, errors] : cases) {
        test::LogCapture log;
        Prefs::SetString("key", stored);
        EXPECT_EQ(QelJsonConvert::DeserializePlayerPrefs("key", fallback).count, count) << stored.substr(0, 20);
        EXPECT_EQ(std::ssize(log.errors), errors) << stored.substr(0, 20);
    }
    EXPECT_EQ(QelJsonConvert::DeserializePlayerPrefs("absent", fallback).count, 9);
    EXPECT_FALSE(QelJsonConvert::Deserialize("null", std::make_shared<Small>()));
}

TEST(QelJsonConvert, ARecordThatCannotBeWrittenLeavesTheStoredOne) {
    test::LogCapture log;
    const auto loop = std::make_shared<Record>();
    loop->next = loop;
    Prefs::SetString("key", "{}");
    QelJsonConvert::SerializeObscuredPrefs("key", *loop);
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
    EXPECT_EQ(QelSerializer::SerializeJson(QelSerializer::Deserialize<Record>(*QelSerializer::Serialize(record))),
              json);
    EXPECT_EQ(QelSerializer::SerializeJson(QelXmlSerializer::Deserialize<Record>(QelXmlSerializer::Serialize(record))),
              json);

    test::LogCapture log;
    EXPECT_FALSE(QelSerializer::Deserialize<Record>(std::vector<std::uint8_t>{9, 0, 0}));
    EXPECT_THROW(QelXmlSerializer::Deserialize<Record>("<Record>"), DataError);
}

TEST(StoredDates, KeepTheirTicksAndFallBackWhenUnreadable) {
    const DateTime date(2024, 3, 5, 1, 2, 3, DateTimeKind::Utc);
    QelPlayerPrefs::SetDate("text", date);
    QelObscuredPrefs::SetDate("number", date);
    EXPECT_EQ(QelPlayerPrefs::GetDate("text").ToString("o"), "2024-03-05T01:02:03");
    EXPECT_EQ(QelObscuredPrefs::GetDate("number"), date);

    for (const char* stored : {"soon", "-1", "3155378976000000000"}) {
        Prefs::SetString("text", stored);
        EXPECT_EQ(QelPlayerPrefs::GetDate("text", date), date) << stored;
    }
    test::LogCapture log;
    Prefs::SetLong("number", -1);
    EXPECT_EQ(QelObscuredPrefs::GetDate("number", date), date);
    EXPECT_EQ(log.errors.size(), 1);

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
    EXPECT_THROW(InMemoryMap::Instance()->Get<std::string>("count"), std::bad_any_cast);
}

} // namespace zorbel
