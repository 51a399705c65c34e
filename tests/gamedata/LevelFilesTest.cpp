/*
 * Checks how level files become playable data and which rules follow from a level's number.
 * Parsers turn text into numbered rows or an IntGrid, and a MapData builds its list of bubbles
 * from such a grid. Queries about the current level take it from the static GlobalData::Level,
 * which a test sets first. Errors are read from a LogCapture, created before the code that logs
 * them.
 */
#include "gamedata/levels/LevelsConfigDownloader.h"
#include "gamedata/levels/MapData.h"
#include "gamedata/levels/MyUtilities.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using Cells = std::vector<std::array<int, 3>>;

/// A layout whose lines hold the given ids at the given positions.
MapData Layout(std::vector<std::map<int, int>> lines) {
    // The map's operator[] fills positions that were not given with 0, which is why the lines are
    // not const.
    std::string text;
    for (auto& line : lines)
        for (int position = 0; position < MapData::FILE_COLUMNS; ++position)
            text += std::to_string(line[position]) + (position + 1 < MapData::FILE_COLUMNS ? "," : "\r\n");
    MapData map;
    map.LoadData(MyUtilities::ParseFileData(text, MapData::FILE_COLUMNS));
    return map;
}

TEST(LevelTable, ReadsRowsByTheirNumberAndLeavesBadOnesOut) {
    LogCapture log;
    const auto file = LevelsConfigDownloader::ParseLevelConfig("VERSION 8\r\nlevel,star1\r\n\r\n"
                                                               "12,1,1,1,1,x,1,1,0,0,1\n"
                                                               "12,1000,2000,3000,20,x,5,3,0,0,2\n"
                                                               "13\t1\t2\t3\t20\tx\t-4\t3\t0\t0\t0\t3\tignored\r"
                                                               "14, 1,2,3,20,x,5,3,0,0,2\n"
                                                               "15,1,2\n"
                                                               "16,1,2,3,2147483647,x,1,3,0,0,2\n");
    EXPECT_EQ(file.Version, 8);
    // Row 12 appears twice and the later one wins. The third value is a sum of two columns: 20 + 5
    // is 25, and 20 + -4 is 16. Row 13 shows that tabs separate too, that a lone carriage return
    // ends a line, and that a twelfth column is read but a thirteenth ignored.
    EXPECT_EQ(file.Data, (LevelConfigMap{{12, {12, 3, 25, 20, 1000, 2000, 3000, 2, 0}}, //
                                         {13, {13, 3, 16, 20, 1, 2, 3, 0, 3}}}));
    // Row 14 has a space before a number, row 15 is too short, and in row 16 the sum 2147483647 +
    // 1 no longer fits an int.
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_TRUE(log.Contains(R"(Invalid level config row: ["15","1","2"] : )"));
    EXPECT_TRUE(log.Contains("2147483648 balls are too many"));
}

TEST(LevelTable, StillReadsItsRowsWithoutAUsableVersion) {
    const std::string row = "1,1,2,3,20,x,5,3,0,0,2";
    const struct {
        std::string text, error;
    } cases[] = {{row, "No Version found in level csv"},
                 {"version\n" + row, "Invalid Version: version"},
                 {"version,x\n" + row, "Invalid Version: version,x:"}};
    for (const auto& [text, error] : cases) {
        LogCapture log;
        const auto file = LevelsConfigDownloader::ParseLevelConfig(text);
        EXPECT_EQ(file.Version, 0);
        EXPECT_EQ(file.Data.size(), 1u) << text;
        EXPECT_TRUE(log.Contains(error)) << text;
    }
}

TEST(LevelFiles, TheShippedOnesLoadAndAreShuffledFromLevelEleven) {
    LogCapture log;
    GlobalData::LoadLevelData();
    EXPECT_FALSE(GlobalData::DataLoaded());
    RunFrames(2);
    EXPECT_TRUE(GlobalData::DataLoaded());
    EXPECT_EQ(GlobalData::GetBonusRawData().size(), 5u);

    MapData scripted, shuffled, bonus, endless;
    scripted.LoadData(10);
    shuffled.LoadData(11);
    GlobalData::Level = 601;
    bonus.LoadBonusData();
    endless.LoadNeverlandLevelData(1'000'002);
    EXPECT_TRUE(shuffled.IdMapping() && bonus.IdMapping());
    // A mapping exists only where colours were shuffled: level 11 and the bonus layout have one,
    // level 10 and the endless level do not.
    EXPECT_FALSE(scripted.IdMapping() || endless.IdMapping());
    EXPECT_EQ(log.errors, std::vector<std::string>{});
}

TEST(LevelFolding, RepeatsTheDesignedRangeBeyondItsEnd) {
    const struct {
        int level, folded;
    } cases[] = {{10'000, 10'000}, {10'001, 2'001}, {17'999, 9'999}, {18'000, 2'000}, {23'456, 7'456}, {50'000, 2'000}};
    // Beyond 10,000 the 8,000 levels from 2,000 to 9,999 repeat: 23,456 is 21,456 past 2,000, the
    // remainder by 8,000 is 5,456, and that gives 7,456. Level 10,000 itself stays as it is.
    for (auto [level, folded] : cases)
        EXPECT_EQ(GlobalData::GetMaxSupportedLevel(level), folded) << "level " << level;
}

TEST(LevelFolding, LateLevelsPlayTheRowThatTheirOwnNames) {
    UsePlainLevels();
    auto& rows = GlobalData::LevelConfigDataMap;
    rows[4100].StarOneScore = 77;
    rows[14'100].StarOneScore = 10'300;
    rows[77].GameMode = 9;
    rows[77].LevelType = 3;

    EXPECT_EQ(GlobalData::GetLevelConfig(4000)->Level, 4000);
    // Above 4,000 the StarOneScore of a row is the number of the row to play; a plain row holds
    // 1,000 there.
    EXPECT_EQ(GlobalData::GetLevelConfig(4001)->Level, 1000);
    GlobalData::Level = 12'100;
    // 12,100 folds to 4,100, whose row names 77. With true the row 10,000 higher is asked instead,
    // so 14,100 names 10,300, while level 100, being below the limit, simply becomes 10,100.
    EXPECT_EQ(GlobalData::GetCurrentLevelMapped(false), 77);
    EXPECT_EQ(GlobalData::GetCurrentLevelMapped(true), 10'300);
    EXPECT_TRUE(GlobalData::IsIceCreamLevel() && GlobalData::IsCollectibleLevel() && GlobalData::IsCircularLevel());
    GlobalData::Level = 100;
    EXPECT_EQ(GlobalData::GetCurrentLevelMapped(true), 10'100);
    EXPECT_FALSE(GlobalData::IsCollectibleLevel());

    LogCapture log;
    rows.erase(77);
    EXPECT_EQ(GlobalData::GetLevelConfig(4100), nullptr);
    EXPECT_TRUE(log.Contains("Config not found for level: 77"));
}

TEST(LevelKinds, BossesAndBonusLayoutsFollowFromTheNumber) {
    const struct {
        int level;
        bool boss, mini, twice;
        int bonus;
    } cases[] = {{100, true, false, true, 1},   {120, true, false, false, 1}, {150, true, true, false, 1},
                 {599, false, false, false, 5}, {650, true, true, false, 1},  {210, false, false, false, 2}};
    // The bonus number follows the hundreds and starts again after five: 599 gives 5 and 650 gives
    // 1.
    for (auto [level, boss, mini, twice, bonus] : cases) {
        SCOPED_TRACE(level);
        GlobalData::Level = level;
        EXPECT_EQ(GlobalData::IsDragonLevel(), boss);
        EXPECT_EQ(GlobalData::IsDragonMiniBossLevel(), mini);
        EXPECT_EQ(GlobalData::IsDragonDoubleBossLevel(), twice);
        EXPECT_EQ(GlobalData::GetCurrentBonusLevel(), bonus);
    }
    // The next one lies strictly after the given level, while the previous one may be the level
    // itself.
    EXPECT_EQ(GlobalData::GetNextDragonLevel(120, EnemyTheme::Boss), 200);
    EXPECT_EQ(GlobalData::GetNextDragonLevel(150, EnemyTheme::MiniBoss), 200);
    EXPECT_EQ(GlobalData::GetPrevDragonLevel(150, EnemyTheme::MiniBoss), 150);
}

TEST(LevelKinds, TheEndlessLevelIsValidOnlyWhileItsSwitchIsOn) {
    GlobalData::Level = GlobalData::NEVERLAND_LEVEL_NUMBER;
    EXPECT_TRUE(GlobalData::IsValidLevel());
    SetRemote("enable_neverland", false);
    EXPECT_FALSE(GlobalData::IsValidLevel());
}

TEST(IntegerGrid, PadsShortLinesAndMarksUnreadableCells) {
    LogCapture log;
    const IntGrid grid = MyUtilities::ParseFileData("1,  2\t3\n\n4 x\n5,6,7,8", 3);
    std::vector<int> cells;
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column)
            cells.push_back(grid.At(row, column));
    // The blank line yields no row, x becomes -1, the missing cell 0, and the surplus 8 is
    // dropped.
    EXPECT_EQ(cells, (std::vector{1, 2, 3, 4, -1, 0, 5, 6, 7}));
    EXPECT_TRUE(log.Contains("Invalid csv[2] has = 2 instead of 3 columns : 4 x"));
}

TEST(LevelLayout, IsTurnedByHalfATurnAndReadAtTheParityOfItsFirstLine) {
    const MapData shiftedTop = Layout({{{20, 1}, {0, 2}}, {{19, 3}, {1, 4}}});
    EXPECT_FALSE(shiftedTop.isStartWithLeft);
    // The last line becomes row 0 and earlier ones get negative rows. Columns run from the right:
    // position 20 gives column 0 and position 0 column 10, while in a line of odd positions 19
    // gives 0 and 1 gives 9.
    EXPECT_EQ(shiftedTop.BubbleData, (Cells{{0, 0, 3}, {9, 0, 4}, {0, -1, 1}, {10, -1, 2}}));

    const MapData fullTop = Layout({{{18, 1}}, {{19, 2}}, {{20, 3}}});
    EXPECT_TRUE(fullTop.isStartWithLeft);
    EXPECT_EQ(fullTop.BubbleData, (Cells{{0, 0, 3}, {0, -1, 2}, {1, -2, 1}}));

    EXPECT_EQ(Layout({{{20, 1}}, {{19, 2}}, {{20, 3}}}).BubbleData, Cells{});
    EXPECT_EQ(Layout({}).BubbleData, Cells{});
}

TEST(LevelLayout, ShufflingChangesColoursButNeverKinds) {
    MapData map = Layout({{{19, 1}, {17, 105}, {15, 3001}, {13, 13}, {11, -1}}});
    map.ShuffleColors();
    const int color = map.IdMapping()->at(1);
    // With an unchanged colour the comparison below would hold even if nothing had been
    // recoloured. If 1 became 4, 105 would turn into 405 and 3001 into 3004, while 13 and -1 stay.
    ASSERT_NE(color, 1);
    EXPECT_EQ(map.BubbleData,
              (Cells{{0, 0, color}, {1, 0, color * 100 + 5}, {2, 0, 3000 + color}, {3, 0, 13}, {4, 0, -1}}));
}

} // namespace
} // namespace zorbel::test
