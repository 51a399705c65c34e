#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class IntGrid;

/// The bubbles that a board starts with, read from a layout file. The file holds the board turned by half a turn: its
/// last line is the top row and its last position column 0, and each line uses only its even or only its odd positions.
class MapData {
public:
    static constexpr int FILE_COLUMNS = 21;
    static constexpr int COLOR_COUNT = 6;

    /// Whether the top row is one of eleven cells rather than a shifted one of ten.
    bool isStartWithLeft = false;
    int MapSizeY = 0;
    /// Column, row (0 at the top, negative below) and bubble id of each bubble, from the top row down.
    std::vector<std::array<int, 3>> BubbleData;
    std::array<int, COLOR_COUNT> Ids{1, 2, 3, 4, 5, 6};

    /// Reads a numbered layout, with its colours shuffled once the scripted first levels are past.
    void LoadData(int level);
    void LoadBonusData();
    void LoadNeverlandLevelData(int piece);
    void LoadData(const std::string& resourcePath);
    void LoadData(const IntGrid& grid);
    void LoadEndlessMapData();
    void ShuffleColors();

    /// The file's colours to those in use; absent unless the layout was shuffled.
    const std::optional<std::map<int, int>>& IdMapping() const { return idMapping; }
    void SetIdMapping(std::optional<std::map<int, int>> mapping) { idMapping = std::move(mapping); }

    static int GetColorId(int id);
    static int GetReplacedBubbleId(int id, int newColor);

private:
    std::optional<std::map<int, int>> idMapping;
};

} // namespace zorbel
