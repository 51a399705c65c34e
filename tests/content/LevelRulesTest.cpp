// Holds the built levels, as the game's own readers see them, to what the board and the level controller rely on.
#include "board/BubbleGrid.h"
#include "gamedata/levels/GameMode.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/levels/LevelType.h"
#include "gamedata/levels/MapData.h"
#include "platform/assets/Resources.h"
#include "platform/core/Strings.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace zorbel::test {
namespace {

// These are kinds as `KindOf` gives them, not always the ids that a layout holds: a coloured
// special is stored under the id of its own colour and equals `CREATURE` or `ICE` only once it is
// folded to colour 1.
constexpr int IRON = 13, STONE = 15, CENTRE = 29, HUT = 61, HUT_FILLER = 62;
constexpr int CREATURE = 101, PLUS = 102, MINUS = 103, ICE = 104, CHANGER = 3001;
constexpr int EVENTS_LEVEL = 24, EVENT_ROWS = 12, EVENT_BUBBLES = 4, QUESTS_FIRST = 15, QUESTS_LAST = 60;

/// Every id that may stand in a layout, in colour 1, with the level that introduces it.
const std::map<int, int> DEBUTS = {{1, 1},      {CREATURE, 1},    {IRON, 12},     {14, 14},     {PLUS, 21}, {ICE, 24},
                                   {HUT, 26},   {HUT_FILLER, 26}, {20, 29},       {CENTRE, 36}, {27, 39},   {MINUS, 41},
                                   {STONE, 44}, {17, 47},         {CHANGER, 119}, {42, 155},    {43, 191},  {44, 271}};

// Folds an id to its form in colour 1, so that one entry of `DEBUTS` serves every colour. Ids 7 to
// 99 stand for themselves: `STONE`, 15, stays 15, while a plain 3 goes through the replacement.
int KindOf(int id) {
    return id > 6 && id < 100 ? id : MapData::GetReplacedBubbleId(id, 1);
}

// A layout read twice, by the game's reader into `data` and `ids` and as bare text into `written`,
// so that `CheckIsWhole` can tell whether the reader dropped anything. Cells are column and row;
// row 0 is the top and rows grow more negative downwards.
class Layout {
public:
    using Cell = std::pair<int, int>;

    explicit Layout(const std::string& path) {
        data.LoadData("MapData/" + path);
        // Two bubbles on one cell would leave a single entry here, and the size would then fall
        // short of `written`.
        for (const auto [column, row, id] : data.BubbleData)
            ids[{column, row}] = id;
        std::string text = Resources::LoadText("MapData/" + path).value();
        std::ranges::replace(text, '\n', ',');
        // With line ends turned into commas, one split covers the whole text: "0,3\n15,0\n" gives
        // the fields 0, 3, 15, 0 and perhaps an empty one, and counts as 2 bubbles.
        written =
            std::ranges::count_if(Strings::Split(text, ','), [](const auto& id) { return id != "" && id != "0"; });
    }

    int Count(int kind) const {
        return std::ranges::count_if(ids, [&](const auto& bubble) { return KindOf(bubble.second) == kind; });
    }

    // Floods from the cells that `isStart` picks to every neighbour that `canEnter` allows. Start
    // cells are not put to `canEnter`, so they count as reached whatever stands in them.
    template <class IsStart, class CanEnter>
    std::set<Cell> Reach(IsStart isStart, CanEnter canEnter) const {
        std::vector<Cell> open;
        for (int row = -data.MapSizeY; row <= 0; ++row)
            for (int column = 0; column <= LastColumn(row); ++column)
                if (isStart(row, IdAt({column, row})))
                    open.emplace_back(column, row);
        std::set<Cell> reached(open.begin(), open.end());
        // `open` is a queue that grows during the loop, hence the index, which outlives a
        // reallocation where an iterator would not. The insertion into `reached` comes last in the
        // condition, so a cell joins the queue once at most and the loop ends.
        for (std::size_t i = 0; i < open.size(); ++i)
            for (const Vec2i& next : BubbleGrid::Neighbours({open[i].first, open[i].second}, false))
                if (next.y <= 0 && next.y >= -data.MapSizeY && next.x >= 0 && next.x <= LastColumn(next.y) &&
                    canEnter(IdAt({next.x, next.y})) && reached.emplace(next.x, next.y).second)
                    open.emplace_back(next.x, next.y);
        return reached;
    }

    // Starts from the whole row -MapSizeY, one below the rows that MapSizeY takes counted from 0:
    // with 20, those are 0 to -19 and the start is -20.
    template <class CanEnter>
    std::set<Cell> ReachFromBelow(CanEnter canEnter) const {
        return Reach([&](int row, int) { return row == -data.MapSizeY; }, canEnter);
    }

    MapData data;
    std::map<Cell, int> ids;
    std::size_t written = 0;

private:
    // A shifted row is one cell shorter, as the bool subtracts 1. The `false` has to match the one
    // given to `Neighbours` in `Reach`, or cells at the right edge would be judged by another
    // grid.
    static int LastColumn(int row) { return BubbleGrid::LAST_COLUMN - BubbleGrid::IsShifted(row, false); }
    int IdAt(Cell cell) const { return ids.contains(cell) ? ids.at(cell) : 0; }
};

void CheckIsWhole(const Layout& layout) {
    EXPECT_FALSE(layout.data.isStartWithLeft);
    EXPECT_EQ(layout.ids.size(), layout.written) << "the reader misses bubbles";
    // Stones and the centre hold from any row, other bubbles only from the top one. Iron in the
    // top row holds nothing by itself, but is held when it touches something anchored.
    const auto isAnchor = [](int row, int id) { return id == STONE || id == CENTRE || (row == 0 && id && id != IRON); };
    // Only filled cells are entered or started from, so equal sizes mean that every bubble is
    // reached. A bubble outside the grid's rows or columns is never reached and fails here too.
    EXPECT_EQ(layout.Reach(isAnchor, [](int id) { return id != 0; }).size(), layout.ids.size()) << "loose bubbles";
}

void CheckContents(const Layout& layout, const LevelConfigData& row) {
    // A second attack's number is its level's plus the offset; the remainder lets the debuts be
    // compared with the level itself.
    const int level = row.Level % GlobalData::SECOND_ATTACK_OFFSET;
    // The way up may lead through any bubble but iron and stone, not just through empty cells.
    const auto withinReach = layout.ReachFromBelow([](int id) { return id != IRON && id != STONE; });
    std::set<int> plainColours;
    for (const auto [cell, id] : layout.ids) {
        // Also guards the `DEBUTS.at` below, which would throw for an unknown kind.
        ASSERT_TRUE(DEBUTS.contains(KindOf(id))) << id;
        EXPECT_GE(level, DEBUTS.at(KindOf(id))) << id << " comes too early";
        EXPECT_TRUE(KindOf(id) != CREATURE || withinReach.contains(cell)) << "a creature is walled in";
        // Keeps the raw id, since the kind is 1 for each plain colour and the set would never grow
        // past one.
        if (KindOf(id) == 1)
            plainColours.insert(id);
    }
    EXPECT_GE(plainColours.size(), 2);
    // A hut counts as one creature to rescue, its fillers as none.
    EXPECT_EQ(row.SquirrelBirds, layout.Count(CREATURE) + layout.Count(HUT));
    // The timed events turn plain bubbles of the lowest rows into theirs, up to four on a board.
    if (level >= EVENTS_LEVEL) {
        // Takes the bubbles to be listed from the top row down. With a lowest row of -20, the rows
        // counted are -20 to -9.
        const int lowestRow = layout.data.BubbleData.back()[1];
        EXPECT_GE(std::ranges::count_if(layout.ids,
                                        [&](const auto& bubble) {
                                            return KindOf(bubble.second) == 1 &&
                                                   bubble.first.second < lowestRow + EVENT_ROWS;
                                        }),
                  EVENT_BUBBLES)
            << "no room for the events' bubbles";
    }
}

void CheckType(const Layout& layout, const LevelConfigData& row) {
    const auto type = static_cast<LevelType>(row.LevelType);
    const auto mode = static_cast<GameMode::Type>(row.GameMode);
    // Compares two bools, so it holds both ways: no creatures exactly on butterfly levels.
    EXPECT_EQ(row.SquirrelBirds == 0, type == LevelType::LeadTheButterfly);
    EXPECT_EQ(layout.Count(HUT) > 0, type == LevelType::BigBird);
    EXPECT_EQ(layout.Count(HUT_FILLER), 2 * layout.Count(HUT));
    // The bool counts as 0 or 1: a single centre on a wheel, none elsewhere.
    EXPECT_EQ(layout.Count(CENTRE), type == LevelType::Circular);
    EXPECT_TRUE(type == LevelType::Normal || (layout.Count(STONE) == 0 && mode == GameMode::Type::Rescue));
    EXPECT_LE(row.SquirrelBirds, mode == GameMode::Type::SnowMan ? 4 : mode == GameMode::Type::IceCream ? 10 : 20);

    if (type == LevelType::Circular) {
        EXPECT_EQ(layout.ids.at({5, -17}), CENTRE);
        // With the centre in row -17, the wheel reaches at most four rows up, to -13, and four
        // down, to -21.
        EXPECT_LE(layout.data.BubbleData.front()[1], -13);
        EXPECT_GE(layout.data.BubbleData.back()[1], -21);
    }
    // Floods through empty cells alone; reaching row 0 would mean an open path to the top.
    if (type == LevelType::LeadTheButterfly)
        for (const auto [column, freeRow] : layout.ReachFromBelow([](int id) { return id == 0; }))
            EXPECT_LT(freeRow, 0) << "the butterfly's way is free from the start";
}

void CheckBallsAndStars(const LevelConfigData& row) {
    EXPECT_GT(row.AverageBalls, 0);
    EXPECT_GT(row.Balls, 0);
    EXPECT_LT(0, row.StarOneScore);
    EXPECT_LT(row.StarOneScore, row.StarTwoScore);
    EXPECT_LT(row.StarTwoScore, row.StarThreeScore);
}

class LevelRules : public testing::Test {
    void SetUp() override { GlobalData::LoadLevelData(); }
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // A member, so it exists before `SetUp` loads the tables and until after `TearDown` looks at
    // it.
    LogCapture log;
};

TEST_F(LevelRules, EveryLayoutKeepsThemAndIsLikeNoOther) {
    std::set<std::vector<std::array<int, 3>>> layouts;
    for (const auto& [number, row] : GlobalData::LevelConfigDataMap) {
        if (number % GlobalData::SECOND_ATTACK_OFFSET > 4000 || number % GlobalData::SECOND_ATTACK_OFFSET == 0)
            continue;
        SCOPED_TRACE(number);
        const Layout layout("Levels/config_level_data_" + std::to_string(number));
        CheckIsWhole(layout);
        CheckContents(layout, row);
        CheckType(layout, row);
        CheckBallsAndStars(row);
        layouts.insert(layout.data.BubbleData);
    }
    // Equal boards fall together in the set and lower the count. Levels 1 to 4000 can give no more
    // than 4000, so the other 40 are second attacks.
    EXPECT_EQ(layouts.size(), 4040);
}

TEST_F(LevelRules, EveryLevelNumberLeadsToALayoutOfItsClass) {
    for (int level = 1; level <= GlobalData::MAX_LEVEL; ++level) {
        // The mapping and the boss checks below read this shared level, so it is set before them.
        GlobalData::Level = level;
        const int layout = GlobalData::GetCurrentLevelMapped(false);
        const LevelConfigData* row = GlobalData::GetLevelConfig(level);
        // Numbers past 4000 reuse earlier layouts with the same last two digits: 4123 may lead to
        // 3923 but not to 3924. The null check comes first to guard the rest.
        ASSERT_TRUE(row && row->Level == layout && layout <= 4000 && layout % 100 == level % 100) << level;
        if (GlobalData::IsDragonLevel() || level % 100 == 1)
            ASSERT_TRUE(row->GameMode == 0 && row->LevelType == 0) << level;
        if (GlobalData::IsDragonDoubleBossLevel()) {
            const LevelConfigData& second = GlobalData::LevelConfigDataMap.at(GlobalData::GetCurrentLevelMapped(true));
            ASSERT_TRUE(second.Level == layout + 10'000 && second.GameMode == 0 && second.LevelType == 0) << level;
            ASSERT_EQ(second.StarThreeScore, row->StarThreeScore) << level;
        }
    }
}

TEST_F(LevelRules, TheQuestsColoursAreOnNearlyEveryBoardOfTheQuestsLevels) {
    // A daily quest asks for hundreds of bubbles of one of the first three colours.
    constexpr double NEARLY_ALL = 0.9;
    std::map<int, int> boardsWith;
    int boards = 0;
    for (int level = QUESTS_FIRST; level <= QUESTS_LAST; ++level, ++boards) {
        GlobalData::Level = level;
        const Layout layout("Levels/config_level_data_" + std::to_string(GlobalData::GetCurrentLevelMapped(false)));
        // Adding a bool creates the entry even at 0, so a colour found on no board is still
        // checked below. With 46 boards, 0.9 of them is 41.4, so each colour needs 42.
        for (const int colour : {1, 2, 3})
            boardsWith[colour] += layout.ids.end() != std::ranges::find(layout.ids, colour, [](const auto& bubble) {
                                      return bubble.second;
                                  });
    }
    for (const auto [colour, count] : boardsWith)
        EXPECT_GE(count, NEARLY_ALL * boards) << "colour " << colour;
}

TEST_F(LevelRules, EachSpecialIsInViewOnTheLevelThatIntroducesIt) {
    constexpr int ROWS_IN_VIEW = 10;
    for (const auto [kind, level] : DEBUTS) {
        const Layout layout("Levels/config_level_data_" + std::to_string(level));
        const int lowestRow = layout.data.BubbleData.back()[1];
        EXPECT_TRUE(std::ranges::any_of(layout.ids,
                                        [&](const auto& bubble) {
                                            return KindOf(bubble.second) == kind &&
                                                   bubble.first.second < lowestRow + ROWS_IN_VIEW;
                                        }))
            << "level " << level;
    }
}

TEST_F(LevelRules, BonusBoardsHoldTheirCoinsAndEndlessPiecesLinkUp) {
    for (int number = 1; number <= 5; ++number) {
        const Layout layout("BonusLevels/bonus_level_data_" + std::to_string(number));
        CheckIsWhole(layout);
        EXPECT_EQ(GlobalData::GetBonusRawData().at(number).SquirrelBirds, layout.Count(CREATURE));
    }
    for (int number = 1'000'002; number <= 1'000'016; ++number) {
        SCOPED_TRACE(number);
        const Layout piece("NeverlandLevels/config_level_data_" + std::to_string(number));
        CheckIsWhole(piece);
        EXPECT_EQ(piece.data.MapSizeY % 2, 0);
        // Of MapSizeY rows counted from 0, this is the last: each piece ends with a bubble in
        // column 0.
        EXPECT_TRUE(piece.ids.contains({0, 1 - piece.data.MapSizeY}));
        // Folding lets every plain colour pass as 1.
        for (const auto [cell, id] : piece.ids)
            EXPECT_THAT(KindOf(id), testing::AnyOf(1, IRON, 14, 16, 17));
    }
}

} // namespace
} // namespace zorbel::test
