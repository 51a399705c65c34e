// The layout files: lines of numbers that give the bubbles a board starts with.
#include "Fuzzing.h"
#include "gamedata/levels/IntGrid.h"
#include "gamedata/levels/MapData.h"
#include "gamedata/levels/MyUtilities.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const IntGrid grid = MyUtilities::ParseFileData(fuzzing::Text(data, size), MapData::FILE_COLUMNS);
    MapData map;
    map.LoadData(grid);
    for (const auto& [column, row, id] : map.BubbleData) {
        // Ten or eleven cells to a row, from the top row (0) down.
        if (column < 0 || column > MapData::FILE_COLUMNS / 2 || row > 0 || row <= -map.MapSizeY || id == 0)
            std::abort();
        (void)MapData::GetColorId(id);
        (void)MapData::GetReplacedBubbleId(id, 1);
    }
    return 0;
}
