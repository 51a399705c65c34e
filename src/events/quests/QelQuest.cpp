/*
 * Holds the rules of a daily quest: which day it covers, how its counters grow and when it is
 * complete. A new quest takes its day from DayOf, and QelQuestManager then adds tasks and feeds
 * counts to them. Tasks are told apart by type and identifier together.
 */
#include "events/quests/QelQuest.h"

#include "foundation/time/UnbiasedTime.h"

#include <algorithm>
#include <limits>

namespace zorbel {

namespace {

/// The hour of the local day at which quests change.
constexpr double DAY_START_HOUR = 4;

} // namespace

std::string QelQuestTask::ToString() const {
    return fmt::format("[QelQuestTask: type={}, identifier={}, counter={}, endCounter={}]", EnumName(type), identifier,
                       counter, endCounter);
}

QelQuest::QelQuest() {
    std::tie(start, end) = DayOf(UnbiasedTime::Now());
}

std::pair<DateTime, DateTime> QelQuest::DayOf(DateTime now) {
    const DateTime dayStart = now.Date().AddHours(DAY_START_HOUR);
    // Before 04:00 the previous day still runs: 02:30 on the 10th gives 04:00 on the 9th to 04:00
    // on the 10th.
    if (now < dayStart)
        return {dayStart.AddHours(-24), dayStart};
    return {dayStart, dayStart.AddHours(24)};
}

bool QelQuest::IsActive() const {
    const DateTime now = UnbiasedTime::Now();
    return start < now && now < end;
}

// Turns negative once the day is over, so callers must test the sign before showing it.
TimeSpan QelQuest::GetTimeRemaining() const {
    return end - UnbiasedTime::Now();
}

bool QelQuest::IsCompleted() const {
    return std::ranges::all_of(tasks, &QelQuestTask::IsCompleted);
}

// The room left is found by subtracting, since adding first would already overflow. The test for a
// positive count comes first because subtracting a negative one from the maximum would overflow
// too.
void QelQuest::UpdateTask(QelQuestType type, const std::string& identifier, int count) {
    for (auto& task : tasks)
        if (task.type == type && task.identifier == identifier)
            // A stored counter may hold anything; at the largest count it stays there rather than turn negative.
            task.counter = count > 0 && task.counter > std::numeric_limits<int>::max() - count
                               ? std::numeric_limits<int>::max()
                               : task.counter + count;
}

// The first task wins: with bubble "1" held at a target of 200, another "1" asking for 500 is
// dropped.
void QelQuest::AddTask(const QelQuestTask& task) {
    const bool known = std::ranges::any_of(
        tasks, [&](const QelQuestTask& held) { return held.type == task.type && held.identifier == task.identifier; });
    if (!known)
        tasks.push_back(task);
}

} // namespace zorbel
