#pragma once

#include "gamedata/inventory/BoostType.h"
#include "gamedata/inventory/GiftReward.h"
#include "gamedata/themes/EnemyTheme.h"
#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

#include <string>
#include <vector>

namespace zorbel {

/// What a quest's task counts. Baby birds are never asked for.
ENUM(QelQuestType, BUBBLE, BABY_BIRD, DRAGON, BOOST, STARS);

/// One task of a quest: a count towards a target. The count may pass the target.
struct QelQuestTask {
    QelQuestType type = QelQuestType::BUBBLE;
    /// What is counted: a bubble's colour id, "STARS", a dragon's theme or a boost's name.
    std::string identifier;
    int counter = 0;
    int endCounter = 0;
    FIELDS(type, identifier, counter, endCounter)

    bool IsCompleted() const { return counter >= endCounter; }
    std::string ToString() const;
};

/// The quest of one local day, from 04:00 to 04:00, with its tasks and its one reward.
struct QelQuest {
    std::vector<QelQuestTask> tasks;
    GiftReward reward;
    DateTime start, end;
    bool IsAwarded = false;
    FIELDS(tasks, reward, start, end, IsAwarded)

    /// Today's quest, running over the day of the trusted clock's now, without tasks.
    QelQuest();

    /// The day that holds `now`: a day starts at 04:00 local time.
    static std::pair<DateTime, DateTime> DayOf(DateTime now);

    bool IsActive() const;
    TimeSpan GetTimeRemaining() const;
    /// Every task is complete; a quest without tasks counts as complete.
    bool IsCompleted() const;
    /// Adds the count to the task of that kind and identifier, if the quest has one.
    void UpdateTask(QelQuestType type, const std::string& identifier, int count);
    /// Appends the task unless the quest already counts the same thing.
    void AddTask(const QelQuestTask& task);
};

} // namespace zorbel
