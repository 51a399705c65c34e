#pragma once

#include "levelgen/Drawing.h"
#include "platform/core/Random.h"

namespace zorbel::levelgen {

/// Makes one board to a plan: it stacks motifs into a shape, paints the shape, and puts in creatures and specials.
/// Whatever it does to one half it does to the other, where the shape allows.
class Composer {
public:
    Composer(const Plan& plan, std::uint64_t seed) : plan(plan), dice(seed) {}

    /// `lowest` is the motif that the player sees first.
    Board Compose(const std::vector<Drawing>& motifs, const Drawing& lowest);

private:
    // The shape
    void StackMotifs(const std::vector<Drawing>& motifs, const Drawing& lowest);
    void Stamp(const Drawing& motif, int top);
    void HangLooseParts();
    void FillGaps();
    void ShapeWheel();

    // Its colours
    void SplitLargeRegions();
    void Paint();
    int ChooseColour(const std::vector<Cell>& region, const std::array<int, Id::COLOURS + 1>& used);

    // What stands in it
    void HangHuts();
    void PlaceCreatures();
    void Place(Special special);
    void PlaceBlockers(int id);
    void FreezeRegions();
    void Scatter(int pairs, const std::function<int(int colour)>& idFor);
    /// Turns a plain bubble into what `idFor` makes of its colour, and its mirror image too. Answers how many changed.
    int Convert(Cell cell, const std::function<int(int colour)>& idFor);
    std::vector<Cell> PlainCells();

    template <class T>
    void Shuffle(std::vector<T>& items) {
        for (int i = static_cast<int>(items.size()); i > 1; --i)
            std::swap(items[i - 1], items[dice.Range(0, i)]);
    }

    const Plan& plan;
    RandomGenerator dice;
    /// The shape, with the number of each cell's region in place of an id.
    Board regions;
    int regionCount = 0;
    std::set<Cell> creatureSpots, blockerSpots;
    Board board;
};

} // namespace zorbel::levelgen
