/*
 * Turns a layout grid into a list of bubbles with column, row and id. The file loaders differ in
 * their path and in whether they shuffle, and all end in the `IntGrid` overload, which replaces
 * the earlier bubbles. Shuffling rewrites the ids in that list, so it has to follow the load.
 */
#include "gamedata/levels/MapData.h"

#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/levels/MyUtilities.h"
#include "gamedata/progress/UnlockManager.h"

namespace zorbel {
namespace {

constexpr int LAST_POSITION = MapData::FILE_COLUMNS - 1;
// A bubble's id is its colour, or colour * 100 + special, or 3000 + colour for the one that changes colour.
constexpr int SPECIALS_PER_COLOR = 100;
constexpr int COLOR_CHANGER_BASE = 3000;

/// The files do not state their parity; it is told from the last bubble of the first line.
bool StartsWithLeft(const IntGrid& grid) {
    // A first line that is empty, or has a bubble only at position 0, also counts as not starting
    // with left.
    if (grid.Rows() == 0)
        return false;
    for (int position = LAST_POSITION; position > 0; --position)
        if (grid.At(0, position) != 0)
            return position != LAST_POSITION && position % 2 == 0;
    return false;
}

} // namespace

void MapData::LoadData(int level) {
    LoadData("MapData/Levels/config_level_data_" + std::to_string(level));
    if (level >= UnlockManager::MIN_COLOR_SHUFFLE_LEVEL)
        ShuffleColors();
}

void MapData::LoadBonusData() {
    LoadData("MapData/BonusLevels/bonus_level_data_" + std::to_string(GlobalData::GetCurrentBonusLevel()));
    ShuffleColors();
}

void MapData::LoadNeverlandLevelData(int piece) {
    LoadData("MapData/NeverlandLevels/config_level_data_" + std::to_string(piece));
}

void MapData::LoadData(const std::string& resourcePath) {
    LoadData(MyUtilities::ParseFile(resourcePath, FILE_COLUMNS));
}

void MapData::LoadData(const IntGrid& grid) {
    MapSizeY = grid.Rows();
    isStartWithLeft = StartsWithLeft(grid);
    BubbleData.clear();
    for (int line = MapSizeY - 1; line >= 0; --line) {
        // The last line of the file becomes row 0 and those above it count down: of 12 lines, the
        // first is row -11. Odd rows thus leave a remainder of -1, which is why the parity test
        // compares with 0.
        const int row = line + 1 - MapSizeY;
        const bool isShifted = (row % 2 != 0) == isStartWithLeft;
        // Bubbles stand on every second position, and columns count from the right end. The
        // division drops the half step of a shifted line, so both kinds of line begin at column 0.
        for (int position = isShifted ? LAST_POSITION - 1 : LAST_POSITION; position >= 0; position -= 2)
            if (const int id = grid.At(line, position); id != 0)
                BubbleData.push_back({(LAST_POSITION - position) / 2, row, id});
    }
}

void MapData::LoadEndlessMapData() {
    isStartWithLeft = false;
    MapSizeY = 0;
}

void MapData::ShuffleColors() {
    QelExtensions::Shuffle(Ids);
    auto& colors = idMapping.emplace();
    for (int color = 1; color <= COLOR_COUNT; ++color)
        colors[color] = Ids[color - 1];
    // An id whose colour is not between 1 and `COLOR_COUNT` has no mapping and stays unchanged.
    for (auto& [column, row, id] : BubbleData)
        if (const auto mapped = colors.find(GetColorId(id)); mapped != colors.end())
            id = GetReplacedBubbleId(id, mapped->second);
}

// Gives 4 for 4, 412 and 3004. The colour changers must be tested first, since dividing 3004 by
// 100 would give 30.
int MapData::GetColorId(int id) {
    if (id >= COLOR_CHANGER_BASE)
        return id % COLOR_CHANGER_BASE;
    return id < SPECIALS_PER_COLOR ? id : id / SPECIALS_PER_COLOR;
}

// Swaps the colour and keeps the kind of bubble: with new colour 2, 4 becomes 2, 412 becomes 212
// and 3004 becomes 3002.
int MapData::GetReplacedBubbleId(int id, int newColor) {
    if (id >= COLOR_CHANGER_BASE)
        return COLOR_CHANGER_BASE + newColor;
    return id < SPECIALS_PER_COLOR ? newColor : newColor * SPECIALS_PER_COLOR + id % SPECIALS_PER_COLOR;
}

} // namespace zorbel
