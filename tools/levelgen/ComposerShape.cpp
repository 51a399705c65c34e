#include "levelgen/Composer.h"

#include <cctype>

namespace zorbel::levelgen {

Board Composer::Compose(const std::vector<Drawing>& motifs, const Drawing& lowest) {
    if (plan.type == LevelType::Circular)
        ShapeWheel();
    else
        StackMotifs(motifs, lowest);
    if (plan.type == LevelType::LeadTheButterfly)
        FillGaps();
    SplitLargeRegions();
    Paint();

    if (plan.type == LevelType::Circular)
        board[WHEEL_CENTRE] = Id::CENTRE;
    if (plan.type == LevelType::BigBird)
        HangHuts();
    else if (plan.type != LevelType::LeadTheButterfly)
        PlaceCreatures();
    for (const Special special : plan.specials)
        Place(special);
    return board;
}

void Composer::StackMotifs(const std::vector<Drawing>& motifs, const Drawing& lowest) {
    constexpr int FEWEST_ROWS_OF_A_MOTIF = 4;
    const int rowsAbove = std::max(2, (plan.rows - lowest.Rows() + 1) / 2 * 2);
    // What is too little for a motif becomes a band along the top.
    int top = 0;
    std::vector<const Drawing*> stack;
    for (int left = rowsAbove; left > 0;) {
        const Drawing& motif = motifs[dice.Range(0, static_cast<int>(motifs.size()))];
        const int rows = (motif.Rows() + 1) / 2 * 2;
        if (left < FEWEST_ROWS_OF_A_MOTIF) {
            top = std::exchange(left, 0);
        } else if (rows <= left + 2 && &motif != &lowest) {
            stack.push_back(&motif);
            left -= rows;
        }
    }
    stack.push_back(&lowest);

    ++regionCount;
    for (const Cell cell : CellsOfRows(0, top))
        regions[cell] = regionCount;
    for (const Drawing* motif : stack) {
        Stamp(*motif, top);
        top += (motif->Rows() + 1) / 2 * 2;
    }
    HangLooseParts();
}

void Composer::Stamp(const Drawing& motif, int top) {
    const bool isMirrored = dice.Range(0, 2) == 1;
    std::map<char, int> numbers;
    int previous = regionCount;
    for (const auto& [drawn, sign] : motif.signs) {
        const Cell cell{drawn.row + top, isMirrored ? -drawn.x : drawn.x};
        if (sign == "#") {
            blockerSpots.insert(cell);
            regions[cell] = regions.contains(cell.Mirrored()) ? regions[cell.Mirrored()] : previous;
            continue;
        }
        if (std::isupper(sign[0]))
            creatureSpots.insert(cell);
        int& number = numbers[static_cast<char>(std::tolower(sign[0]))];
        if (number == 0)
            number = ++regionCount;
        previous = regions[cell] = number;
    }
}

// Each loose part gets a thread of bubbles up to the next thing that holds. These threads are the board's weak points.
void Composer::HangLooseParts() {
    const auto looseCells = [&] {
        Board plain = regions;
        for (auto& bubble : plain)
            bubble.second = 1;
        return plain.Loose();
    };
    for (auto loose = looseCells(); !loose.empty(); loose = looseCells()) {
        // The innermost of the highest, so that a wide part hangs by its middle.
        Cell cell =
            *std::ranges::min_element(loose, {}, [](Cell each) { return std::pair(each.row, std::abs(each.x)); });
        const int thread = ++regionCount;
        bool leansInward = true;
        do {
            const int inward = cell.x > 0 ? -1 : 1;
            cell = {cell.row - 1, cell.x + (std::exchange(leansInward, !leansInward) ? inward : -inward)};
            regions.try_emplace(cell, thread);
            regions.try_emplace(cell.Mirrored(), thread);
        } while (cell.row > 0 && !regions.contains({cell.row - 1, cell.x - 1}) &&
                 !regions.contains({cell.row - 1, cell.x + 1}));
    }
}

// The butterfly must find no way up, so only small caves between the motifs stay open.
void Composer::FillGaps() {
    constexpr int ROWS_BETWEEN_WALLS = 4, WALL_ROWS = 2;
    const int background = ++regionCount;
    for (const Cell cell : CellsOfRows(0, regions.Rows()))
        if (cell.row % ROWS_BETWEEN_WALLS < WALL_ROWS || std::abs(cell.x) >= Cell::EDGE - 3)
            regions.try_emplace(cell, background);
}

void Composer::ShapeWheel() {
    constexpr int RADIUS = 4;
    // The six directions, each followed by the one a third of a turn on: a ring is walked along the second.
    constexpr Cell STEPS[] = {{0, 2}, {1, 1}, {1, -1}, {0, -2}, {-1, -1}, {-1, 1}};
    // For each ring from the second on, which places of a side are left out. Spokes always stay.
    constexpr unsigned HOLES[][RADIUS - 1] = {{0, 0, 0},          {0, 0, 0b0100},   {0, 0b110, 0},  {0b10, 0, 0b1010},
                                              {0, 0b100, 0b1100}, {0b10, 0b110, 0}, {0, 0, 0b1110}, {0, 0b010, 0b0110}};
    const auto& holes = HOLES[dice.Range(0, static_cast<int>(std::size(HOLES)))];
    const int sidesAlike = dice.Range(2, 4), firstOuterRing = dice.Range(3, RADIUS + 1), twist = dice.Range(0, 3);

    for (int ring = 1; ring <= RADIUS; ++ring) {
        for (int side = 0; side < 6; ++side) {
            for (int place = 0; place < ring; ++place) {
                const Cell out = STEPS[side], along = STEPS[(side + 2) % 6];
                const Cell cell{WHEEL_CENTRE.row + ring * out.row + place * along.row, ring * out.x + place * along.x};
                const int sector = (side + (twist > 0 && place >= ring - twist + 1)) % sidesAlike;
                if (ring == 1 || !(holes[ring - 2] >> place & 1))
                    regions[cell] = 1 + sector + (ring >= firstOuterRing ? sidesAlike : 0);
            }
        }
    }
    regionCount = 2 * sidesAlike;
}

} // namespace zorbel::levelgen
