/*
 * Reads pictures of layouts from text files and turns them into boards. `ReadDrawings` goes
 * through each file line by line: a heading starts a new `Drawing`, and the rows after it add
 * their signs to the latest one. Signs are stored as text and get their meaning in `ToBoard`, so
 * an unknown sign is reported there and not while reading.
 */
#include "levelgen/Drawing.h"

#include "content/common/ContentStep.h"

#include <fmt/format.h>

#include <sstream>

namespace zorbel::levelgen {
namespace {

// The position gives the colour's number, from 1 for "y" to 6 for "v", so both strings must keep
// the same order.
constexpr std::string_view COLOUR_LETTERS = "ypgbrv", CREATURE_LETTERS = "YPGBRV";
constexpr int WHEEL_RADIUS = 4;

const std::map<std::string, int> COLOURLESS = {{"#", Id::IRON},     {"!", Id::THUNDER}, {"@", Id::STONE},
                                               {"m", Id::MUSHROOM}, {"*", Id::BOMB},    {"&", Id::BIG_BOMB},
                                               {"1", Id::ROTOR},    {"3", Id::ROCKET},  {"^", Id::METEOR},
                                               {"o", Id::CENTRE},   {"H", Id::HUT},     {"_", Id::HUT_FILLER}};

/// 0 for a sign that means nothing.
int IdOf(const std::string& sign) {
    if (COLOURLESS.contains(sign))
        return COLOURLESS.at(sign);
    // The size is checked because `find` would also accept a run of letters such as "YP". "G" is
    // at position 2 and gives 301.
    if (const auto creature = CREATURE_LETTERS.find(sign); sign.size() == 1 && creature != sign.npos)
        return Id::Holding(static_cast<int>(creature) + 1, Id::CREATURE);
    // For a letter that isn't found, `npos` + 1 wraps round to 0.
    const int colour = static_cast<int>(COLOUR_LETTERS.find(sign[0]) + 1);
    // A sign of one letter has the string's closing '\0' at index 1, which means a plain bubble.
    // The '\n' sends colour 0 to the default.
    switch (colour == 0 ? '\n' : sign[1]) {
    case '\0': return colour;
    case '+': return Id::Holding(colour, Id::PLUS);
    case '-': return Id::Holding(colour, Id::MINUS);
    case '~': return Id::Holding(colour, Id::ICE);
    case '?': return Id::CHANGER_BASE + colour;
    default: return 0;
    }
}

template <class E>
void ReadOption(std::string_view option, std::string_view key, E& value, const std::string& place) {
    // Each option is offered to every key in turn, so one that belongs to another key is no error
    // here.
    if (!option.starts_with(key))
        return;
    const auto named = ParseEnum<E>(option.substr(key.size()));
    value = named ? *named : throw std::runtime_error(fmt::format("{}: unknown {}", place, option));
}

Drawing ReadHeading(const std::string& line, std::string place) {
    // Mode and type start as zero values and stay so when the heading doesn't name them.
    Drawing drawing{.place = std::move(place)};
    std::istringstream words(line.substr(2));
    words >> drawing.kind >> drawing.name;
    for (std::string option; words >> option;) {
        ReadOption(option, "mode=", drawing.mode, drawing.place);
        ReadOption(option, "type=", drawing.type, drawing.place);
    }
    return drawing;
}

void ReadRow(const std::string& line, int row, Drawing& drawing) {
    for (const Cell cell : CellsOfRows(row, row + 1)) {
        // Signs stand two columns apart: a short row uses columns 1, 3 to 19, a long one 0, 2 to
        // 20. A wrong indent puts a space where a sign should be, so empty cells need their ".".
        const std::size_t column = cell.x + Cell::EDGE;
        std::string sign = column < line.size() ? line.substr(column, 2) : "";
        if (sign.empty() || sign[0] == ' ')
            throw std::runtime_error(
                fmt::format("{}: a row is too short, or not indented as it should be", drawing.place));
        std::erase(sign, ' ');
        // Empty cells are not stored, so `Rows` counts down to the lowest bubble and not to the
        // last line drawn.
        if (sign != ".")
            drawing.signs[cell] = sign;
    }
}

} // namespace

Board Drawing::ToBoard() const {
    Board board;
    for (const auto& [cell, sign] : signs)
        if ((board[cell] = IdOf(sign)) == 0)
            throw std::runtime_error(fmt::format("{}: unknown sign {}", place, sign));
    // Cells come from the top row down, so the message names the highest loose bubble, with rows
    // counted from 1.
    if (const auto loose = board.Loose(); !loose.empty())
        throw std::runtime_error(fmt::format("{}: {} {} has a bubble in row {} that hangs from nothing", place, kind,
                                             name, loose[0].row + 1));
    return board;
}

std::vector<Drawing> ReadDrawings(const std::filesystem::path& folder) {
    std::vector<Drawing> drawings;
    for (const auto& file : content::ListFiles(folder, ".txt")) {
        std::istringstream text(content::ReadFile(file));
        int lineNumber = 0, row = 0;
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            if (line.starts_with("==")) {
                drawings.push_back(ReadHeading(line, fmt::format("{}:{}", file.string(), lineNumber)));
                // A wheel's first line lies 4 rows above its centre. The row number also decides
                // which indent `ReadRow` expects, so the type must be known before any row is
                // read.
                row = drawings.back().type == LevelType::Circular ? WHEEL_CENTRE.row - WHEEL_RADIUS : 0;
            } else if (!line.empty() && !line.starts_with("//") && !drawings.empty()) {
                ReadRow(line, row++, drawings.back());
            }
        }
    }
    return drawings;
}

} // namespace zorbel::levelgen
