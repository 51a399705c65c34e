/*
 * Checks the table of event descriptors that the game's lists, saved records and driver commands
 * read from. Plain tests look at the table as a whole: one descriptor for each event, no name or
 * key used twice, and the usage texts the scripts rely on. A parameterised suite then takes the
 * descriptors from EventTable::All() one by one and tries their parts, record round trip,
 * templates and forcing command. A new entry in the table is therefore covered without a new test.
 */
#include "events/EventTable.h"
#include "driver/Driver.h"
#include "platform/assets/Resources.h"
#include "platform/core/Json.h"
#include "support/Game.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zorbel::test {
namespace {

using GameEvents = EventScheduler::GameEvents;
using ShortEvents = ShortEventSchedular::ShortEvents;

/// Whether `written` holds every member of `sound` with its value, dates as moments.
bool Holds(const Value& written, const Value& sound) {
    // Two texts that both parse as dates are compared as moments, so a date written in another
    // format still matches. Other values that are not objects must be equal outright.
    if (!sound.IsObject())
        return sound.IsText() && written.IsText() && DateTime::TryParse(sound.AsText())
                   ? DateTime::TryParse(written.AsText()) == DateTime::TryParse(sound.AsText())
                   : written == sound;
    // The comparison runs one way and recurses into nested objects. With a sound record {"a":1}, a
    // written {"a":1,"b":2} passes, while {"b":2} fails for want of "a".
    return written.IsObject() && std::ranges::all_of(sound.AsObject(), [&](const auto& member) {
               return written.Find(member.first) && Holds(*written.Find(member.first), member.second);
           });
}

TEST(EventTable, EveryMapEventAndShortEventHasOneDescriptor) {
    for (const GameEvents event : EnumValues<GameEvents>())
        if (event != GameEvents::None)
            EXPECT_TRUE(EventTable::Find(event)) << "GameEvents::" << EnumName(event) << " has no descriptor";
    for (const ShortEvents event : EnumValues<ShortEvents>())
        if (event != ShortEvents::None)
            EXPECT_TRUE(EventTable::Find(event)) << "ShortEvents::" << EnumName(event) << " has no descriptor";
    std::set<std::string> names, keys, driverNames;
    for (const EventDescriptor* event : EventTable::All()) {
        SCOPED_TRACE(event->name);
        // Comparing the two None tests with NE works as an exclusive or: a descriptor with both
        // events set fails, and so does one with neither.
        EXPECT_NE(event->mapEvent == GameEvents::None, event->shortEvent == ShortEvents::None)
            << "one of the map's events or of the short ones";
        EXPECT_EQ(event->shortEvent != ShortEvents::None, event->rotation == EventRotation::Short);
        // insert().second is false when the value is already in the set, which is how a duplicate
        // shows. A null key or driver name counts as an empty text, so two descriptors without one
        // would clash as well.
        EXPECT_TRUE(names.insert(event->name).second);
        EXPECT_TRUE(keys.insert(event->storedKey ? event->storedKey : "").second) << "a key of its own";
        EXPECT_TRUE(driverNames.insert(event->driverName ? event->driverName : "").second)
            << "a driver name of its own";
    }
}

// The scripts that play the game name the events so, in the order of their values.
TEST(EventTable, TheDriverNamesTheEventsAsTheScriptsDo) {
    std::set<std::string_view> usages;
    for (const driver::Command* command : driver::Command::All())
        usages.insert(command->usage);
    EXPECT_TRUE(usages.contains("force-event live|build|thief|bonanza"));
    EXPECT_TRUE(usages.contains("force-short-event rush|happyhour|freebooster"));
}

class EachEvent : public testing::TestWithParam<const EventDescriptor*> {};

// The parts needed by the rest of the suite are asserted, and the optional ones are checked only
// in pairs: a descriptor that sets the first part must also bring the second.
TEST_P(EachEvent, HasEveryPartThatTheListsReadFromIt) {
    const EventDescriptor& event = *GetParam();
    ASSERT_TRUE(event.isLive && event.createManager) << "its live test and its manager";
    ASSERT_TRUE(event.storedKey && event.soundRecord && event.rewriteRecord) << "its run record";
    ASSERT_TRUE(event.driverName) << "its name in the driver";
    if (event.shortEvent != ShortEvents::None)
        EXPECT_TRUE(event.endRun) << "a short event's tester switch ends its run";
    if (event.popupRule)
        EXPECT_FALSE(event.popups.empty()) << "the pop-up that its rule opens";
    if (event.testerPress)
        EXPECT_TRUE(event.testerLabel);
    if (event.ratingName)
        EXPECT_TRUE(event.canRate) << "when it is rated";
    if (event.clickAction != NotificationClickAction::None)
        EXPECT_TRUE(event.onNotificationTap) << "what a tap on its notification opens";
}

TEST_P(EachEvent, ReadsAndWritesItsSoundRecordAndNoOther) {
    const EventDescriptor& event = *GetParam();
    // The record goes through twice. The first result is compared loosely with Holds, since
    // rewriting may add members; the second must equal the first text exactly, so rewriting
    // settles after one pass.
    const std::optional<std::string> written = event.rewriteRecord(event.soundRecord);
    ASSERT_TRUE(written) << event.soundRecord;
    EXPECT_TRUE(Holds(Json::Parse(*written), Json::Parse(event.soundRecord))) << *written;
    EXPECT_EQ(event.rewriteRecord(*written), written) << "read back as the same record";
    // Valid JSON, but a bare text and not a record, so no value may come back.
    EXPECT_FALSE(event.rewriteRecord("\"lots\""));
}

TEST_P(EachEvent, ItsTemplatesLoad) {
    const EventDescriptor& event = *GetParam();
    // Set up before the first load, so that an error logged by a load below is caught even when
    // the load itself returns a template.
    const LogCapture log;
    for (const EventTemplate& popup : event.popups) {
        const auto bundle = AssetBundle::Open(popup.bundle);
        ASSERT_TRUE(bundle) << popup.bundle;
        EXPECT_TRUE(bundle->LoadTemplate(popup.name)) << popup.bundle << ":" << popup.name;
    }
    if (event.mapButton) {
        const auto hud = AssetBundle::Open("resources")->LoadTemplate("Map/Hud");
        ASSERT_TRUE(hud);
        EXPECT_TRUE(hud->Find(event.mapButton)) << "its button on the map, " << event.mapButton;
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_P(EachEvent, ItsDriverNameForcesItsTurn) {
    const EventDescriptor& event = *GetParam();
    Game game;
    // Exactly one of the two events is set, as the table test checks, so the branch picks both the
    // command and the scheduler whose forced event is read back.
    if (event.mapEvent != GameEvents::None) {
        game.Run(std::string("force-event ") + event.driverName);
        EXPECT_EQ(EventScheduler::ForcedEvent, event.mapEvent);
    } else {
        game.Run(std::string("force-short-event ") + event.driverName);
        EXPECT_EQ(ShortEventSchedular::ForcedEvent, event.shortEvent);
    }
}

INSTANTIATE_TEST_SUITE_P(EventTable, EachEvent, testing::ValuesIn(EventTable::All().begin(), EventTable::All().end()),
                         [](const testing::TestParamInfo<const EventDescriptor*>& event) {
                             // The descriptor's name becomes the last part of the test's name, so
                             // it has to be unique and made of characters that GoogleTest accepts
                             // there.
                             return std::string(event.param->name);
                         });

} // namespace
} // namespace zorbel::test
