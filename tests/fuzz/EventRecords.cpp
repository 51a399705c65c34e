// The records of the timed and live events that the game keeps in its preference store.
#include "Fuzzing.h"
#include "events/EventTable.h"
#include "events/SeasonalRewardUI.h"
#include "events/quests/QelQuest.h"

#include <cstdlib>
#include <optional>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view text = fuzzing::Text(data, size);
    // Each timed event's run record, read as its descriptor reads it: a record that reads is written and read back as
    // the same record.
    for (const EventDescriptor* event : EventTable::All())
        if (const std::optional<std::string> written = event->rewriteRecord ? event->rewriteRecord(text) : std::nullopt)
            if (event->rewriteRecord(*written) != written)
                std::abort();
    fuzzing::ReadRecord<QelQuest>(text, [](QelQuest& quest) {
        (void)quest.IsActive();
        (void)quest.IsCompleted();
        (void)quest.GetTimeRemaining();
        for (const QelQuestTask& task : quest.tasks)
            (void)task.ToString();
        if (!quest.tasks.empty())
            quest.UpdateTask(quest.tasks.front().type, quest.tasks.front().identifier, 1);
    });
    fuzzing::ReadRecord<SeasonalRewardUI::SeasonalEventStatus>(text);
    return 0;
}
