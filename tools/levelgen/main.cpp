// Makes every layout and the level tables from content/levels. docs/levels.md tells how.
#include "content/common/ContentStep.h"
#include "levelgen/Composer.h"
#include "levelgen/Table.h"

#include <fmt/format.h>

using namespace zorbel;
using namespace zorbel::levelgen;

namespace {

// Added to a drawing's own number to name its file: piece 3 is written as
// config_level_data_1000004.txt.
constexpr int ENDLESS_PIECES_BEGIN_AFTER = 1'000'001;
/// A prime, and no factor of the number of motifs: neighbours lead with different ones, and all get their turn.
constexpr int MOTIF_STRIDE = 7;

// Keyed by drawing number. emplace leaves an existing entry alone and reports false, which turns a
// second drawing of the same number into an error.
Levels LevelsOfKind(const std::vector<Drawing>& drawings, std::string_view kind) {
    Levels levels;
    for (const Drawing& drawing : drawings)
        if (drawing.kind == kind &&
            !levels.emplace(drawing.Number(), Level{drawing.ToBoard(), drawing.mode, drawing.type}).second)
            throw std::runtime_error(fmt::format("{}: {} {} is drawn twice", drawing.place, kind, drawing.name));
    return levels;
}

// Nothing may hang loose, and there must be a creature to free, except in LeadTheButterfly levels.
bool IsSound(const Level& level) {
    return level.board.Loose().empty() &&
           (level.board.CountCreatures() > 0 || level.type == LevelType::LeadTheButterfly);
}

/// Each further attempt gives another board.
Level Generate(int layout, const std::vector<Drawing>& motifs, std::uint64_t& attempt) {
    // Depends on the layout alone, so every attempt follows the same plan.
    const Plan plan = PlanFor(layout);
    // Needs at least one motif, as their count is the divisor. With ten motifs, layouts 1, 2 and 3
    // take those at 7, 4 and 1.
    const Drawing& lowest = motifs[layout * MOTIF_STRIDE % motifs.size()];
    while (true) {
        // The attempt fills the upper 32 bits and the layout the lower ones: attempt 1 of layout 5
        // gives 4294967301. The count is the caller's, so a later call for the same layout goes on
        // with new numbers.
        const Level level{Composer(plan, ++attempt << 32 | layout).Compose(motifs, lowest), plan.mode, plan.type};
        if (IsSound(level))
            return level;
    }
}

void GenerateTheRest(Levels& levels, const std::vector<Drawing>& motifs) {
    std::vector<int> layouts;
    for (int layout = 1; layout <= LAST_OWN_LAYOUT; ++layout) {
        if (!levels.contains(layout))
            layouts.push_back(layout);
        // Layouts 100, 200 and so on up to 4000 also need a second board, 10100 to 14000. Either
        // of the two may be drawn while the other is generated.
        if (layout % DOUBLE_BOSS_GAP == 0 && !levels.contains(layout + SECOND_ATTACK))
            layouts.push_back(layout + SECOND_ATTACK);
    }
    // Sized beforehand, so that each parallel task writes to its own elements only.
    std::vector<Level> made(layouts.size());
    std::vector<std::uint64_t> attempts(layouts.size());
    content::ForEachInParallel(layouts.size(),
                               [&](std::size_t i) { made[i] = Generate(layouts[i], motifs, attempts[i]); });

    // Duplicates are settled on one thread and in list order, so which of two equal boards is
    // replaced does not depend on the task that finished first.
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        while (!seen.insert(made[i].board.Fingerprint()).second)
            made[i] = Generate(layouts[i], motifs, attempts[i]);
        levels[layouts[i]] = made[i];
    }
}

void WriteLayouts(const Levels& levels, const std::filesystem::path& stem, int offset = 0) {
    for (const auto& [number, level] : levels)
        content::WriteFile(fmt::format("{}{}.txt", stem.string(), number + offset), level.board.ToLayoutFile());
}

void MakeLevels(const content::Folders& folders) {
    const auto source = folders.source / "levels", output = folders.output / "resources/MapData";
    const auto drawings = ReadDrawings(source);
    auto motifs = drawings;
    std::erase_if(motifs, [](const Drawing& drawing) { return drawing.kind != "motif"; });

    Levels levels = LevelsOfKind(drawings, "level");
    // Must come before the table is made, which looks up every own layout and second board with
    // at() and would throw on a gap.
    GenerateTheRest(levels, motifs);
    const Levels bonusLevels = LevelsOfKind(drawings, "bonus");

    WriteLayouts(levels, output / "Levels/config_level_data_");
    WriteLayouts(bonusLevels, output / "BonusLevels/bonus_level_data_");
    WriteLayouts(LevelsOfKind(drawings, "endless"), output / "NeverlandLevels/config_level_data_",
                 ENDLESS_PIECES_BEGIN_AFTER);
    content::WriteFile(output / "GameLevelsConfigV8.csv",
                       MakeLevelTable(levels, ReadMeasurements(source / "measured.csv"),
                                      ReadMeasurements(source / "played.csv"),
                                      ReadLeftoverPoints(folders.source / "data/MapData/config_high_score_rules.txt")));
    content::WriteFile(output / "BonusLevelsConfigNew.csv", MakeBonusTable(bonusLevels));
    content::WriteFile(output / "fingerprints.csv", ListFingerprints(levels));
    // For the test that replays some of the wins.
    if (std::filesystem::exists(source / "won.csv"))
        content::WriteFile(output / "won.csv", content::ReadFile(source / "won.csv"));
}

} // namespace

int main(int argc, char** argv) {
    return content::RunStep(argc, argv, MakeLevels);
}
