/*
 * Loads the table of treasure boxes from a text resource and answers which level has a box, with
 * its animations and rewards. Init fills the list that both lookups search, so it has to run
 * before them.
 */
#include "shell/map/achievements/QelMapAchievementManager.h"

#include "foundation/QelLog.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/assets/Resources.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zorbel {

COMPONENT(QelMapAchievementManager);

namespace {

constexpr std::size_t FIELD_COUNT = 7;

/// The pieces between any number of either separator.
std::vector<std::string> SplitOnBoth(std::string_view text, std::string_view first, std::string_view second) {
    // With "\r" and "\n", a line end of "\r\n" becomes "\n\n" and the empty piece is dropped, so
    // both kinds of line end read alike.
    return Strings::Split(Strings::Replace(text, first, second), second, Strings::EmptyPieces::Drop);
}

bool ReadNumber(const std::string& field, int& number) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    // The whole field must be a number: "12a" stops before the letter and fails, as does a value
    // too large for an int.
    return error == std::errc() && end == field.data() + field.size();
}

std::optional<QelMapAchievement> ParseRow(std::string_view line) {
    // Spaces separate fields just as commas do, so a space inside an animation name would make
    // eight fields and the row would be rejected.
    const auto fields = SplitOnBoth(line, " ", ",");
    if (fields.size() != FIELD_COUNT)
        return std::nullopt;
    QelMapAchievement row{.LockedAnim = fields[1], .OpeningAnim = fields[2], .UnlockedAnim = fields[3]};
    const bool sound = ReadNumber(fields[0], row.Level) && ReadNumber(fields[4], row.RewardGems[0]) &&
                       ReadNumber(fields[5], row.RewardGems[1]) && ReadNumber(fields[6], row.RewardGems[2]);
    return sound ? std::optional(row) : std::nullopt;
}

} // namespace

std::vector<QelMapAchievement> QelMapAchievementManager::Parse(std::string_view table) {
    const auto lines = SplitOnBoth(table, "\r", "\n");
    QelLog::Info("Game has {} map achievements ", lines.size());
    std::vector<QelMapAchievement> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (const auto row = ParseRow(lines[i]))
            rows.push_back(*row);
        else
            QelLog::Error(lines[i]);
    }
    return rows;
}

void QelMapAchievementManager::Init() {
    achievements = Parse(Resources::LoadText(FILE_NAME).value_or(""));
}

// The pointer leads into the list, so it holds only until Init fills the list again. If a level is
// listed twice, the first row counts.
const QelMapAchievement* QelMapAchievementManager::GetAchievement(int level) const {
    const auto row = std::ranges::find(achievements, level, &QelMapAchievement::Level);
    return row == achievements.end() ? nullptr : &*row;
}

bool QelMapAchievementManager::IsAchievementLevel(int level) const {
    return level >= 1 && level <= GlobalData::MAX_LEVEL && GetAchievement(level);
}

} // namespace zorbel
