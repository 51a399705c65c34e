/*
 * Turns the text of a level table into a map of rows keyed by level number. `ParseLevelConfig`
 * deals with the version and heading lines and hands the others to `AddRow`. A column that is
 * missing or not a number makes `ReadColumn` throw, and `AddRow` catches that, so a bad row costs
 * only itself.
 */
#include "gamedata/levels/LevelsConfigDownloader.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/levels/MyUtilities.h"
#include "gamedata/levels/TextFields.h"
#include "platform/core/Format.h"

#include <cstdint>
#include <limits>

namespace zorbel {

COMPONENT(LevelsConfigDownloader);

namespace {

using Row = std::vector<std::string_view>;

// Takes the second word of the line as the number. A line without a usable one is logged and gives
// version 0, and the rows are still read.
int ParseVersion(std::string_view line) {
    const auto words = TextFields::Words(line);
    if (words.size() < 2) {
        QelLog::Error("Invalid Version: {}", line);
        return 0;
    }
    const auto version = ParseInt(words[1]);
    if (!version)
        QelLog::Error("Invalid Version: {}:not an integer", line);
    return version.value_or(0);
}

int ReadColumn(const Row& row, std::size_t column) {
    if (column >= row.size())
        throw DataError(fmt::format("column {} is missing", column));
    const auto number = ParseInt(row[column]);
    if (!number)
        throw DataError(fmt::format("column {} is not an integer", column));
    return *number;
}

LevelConfigData ReadRow(const Row& row) {
    using enum LevelsConfigDownloader::Column;
    const int averageBalls = ReadColumn(row, COL_AVG_WINBALLS);
    // The starting balls are the average plus a difference that may be negative: 30 and -5 give
    // 25. Adding in 64 bits keeps the sum of two large values from overflowing before the range
    // check.
    const std::int64_t balls = std::int64_t{averageBalls} + ReadColumn(row, COL_DIFF_SCORE);
    if (balls < std::numeric_limits<int>::min() || balls > std::numeric_limits<int>::max())
        throw DataError(fmt::format("{} balls are too many", balls));
    // A row of 11 fields ends at the mode and gets type 0, which is `LevelType::Normal`. A twelfth
    // field that is there but not an integer rejects the whole row.
    return {.Level = ReadColumn(row, COL_LEVEL),
            .SquirrelBirds = ReadColumn(row, COL_BIRDS),
            .Balls = static_cast<int>(balls),
            .AverageBalls = averageBalls,
            .StarOneScore = ReadColumn(row, COL_STAR1),
            .StarTwoScore = ReadColumn(row, COL_STAR2),
            .StarThreeScore = ReadColumn(row, COL_STAR3),
            .GameMode = ReadColumn(row, COL_MODE),
            .LevelType = row.size() > COL_LEVEL_TYPE ? ReadColumn(row, COL_LEVEL_TYPE) : 0};
}

void AddRow(const Row& row, LevelConfigMap& levels) {
    try {
        const LevelConfigData level = ReadRow(row);
        // Reached only once the whole row has been read, so no half-filled row is stored. A
        // repeated level number replaces the earlier row.
        levels[level.Level] = level;
    } catch (const DataError& error) {
        const std::vector<std::string> fields(row.begin(), row.end());
        QelLog::Error("Invalid level config row: {} : {}", QelJsonConvert::Serialize(fields), error.what());
    }
}

} // namespace

LevelConfigFileData LevelsConfigDownloader::ParseLevelConfig(std::string_view text) {
    LevelConfigFileData file;
    const auto lines = TextFields::Lines(text);
    std::size_t firstRow = 0;
    if (!lines.empty() && Strings::StartsWithIgnoreCase(lines[0], "version")) {
        file.Version = ParseVersion(lines[0]);
        ++firstRow;
    } else {
        QelLog::Error("No Version found in level csv");
    }
    // The heading is looked for only on the second line, below the version; with both present the
    // rows start at index 2.
    if (lines.size() > 1 && Strings::StartsWithIgnoreCase(lines[1], "Level"))
        ++firstRow;

    file.Data.reserve(lines.size());
    for (std::size_t line = firstRow; line < lines.size(); ++line)
        AddRow(TextFields::Fields(lines[line]), file.Data);
    return file;
}

LevelConfigFileData LevelsConfigDownloader::GetRawDataLocal() const {
    return ParseLevelConfig(MyUtilities::ReadText(RESOURCE_PATH));
}

LevelConfigMap LevelsConfigDownloader::GetRawData() {
    return GetRawDataInternal(GetRawDataLocal());
}

// Only the main table passes through here, so reading the bonus table leaves `levelConfigVersion`
// alone.
LevelConfigMap LevelsConfigDownloader::GetRawDataInternal(LevelConfigFileData file) {
    levelConfigVersion = file.Version;
    return std::move(file.Data);
}

LevelConfigMap LevelsConfigDownloader::GetBonusRawData() const {
    return ParseLevelConfig(MyUtilities::ReadText(BONUS_LEVEL_RESOURCE_PATH)).Data;
}

} // namespace zorbel
