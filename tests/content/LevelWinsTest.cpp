// Replays a spread of the bot's recorded wins: each level is won within its own balls, at a first attempt without
// boosts or continues, by a player with a fair aim. And replays some of the person's measured runs, which the star
// scores are set from: a person who plays otherwise than the one they were measured with leaves them stale.
#include "driver/Bot.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/assets/Resources.h"
#include "platform/core/Strings.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>

namespace zorbel::test {
namespace {

constexpr int SECOND_ATTACK = 10'000;

/// A drawn level, a boss, a double boss with its second attack, a butterfly, a wheel, a big bird and a late level.
constexpr int SAMPLE[] = {9, 60, 300, 1064, 1071, 2463, 3895};

/// The fingerprint and the balls of each board, as they were when the level was won.
struct Win {
    std::uint32_t seed = 0;
    std::vector<std::pair<std::string, int>> boards;
};

std::map<int, std::vector<std::string>> ReadTable(const std::string& path) {
    std::map<int, std::vector<std::string>> lines;
    for (const auto& line : Strings::Split(Resources::LoadText(path).value_or(""), '\n'))
        if (!line.empty() && line[0] != '#' && line[0] != 'L' && line[0] != 'v') {
            const auto fields = Strings::Split(line, ',');
            lines[std::stoi(fields[0])] = fields;
        }
    return lines;
}

class LevelWins : public testing::TestWithParam<int> {};

TEST_P(LevelWins, AreWonAgainWithTheirOwnBalls) {
    const int level = GetParam();
    const auto won = ReadTable("MapData/won");
    ASSERT_TRUE(won.contains(level)) << "level " << level << " has no recorded win: scripts/measure-levels --trial";
    const auto& fields = won.at(level);
    const auto fingerprints = ReadTable("MapData/fingerprints");
    const auto table = ReadTable("MapData/GameLevelsConfigV8");
    ASSERT_TRUE(table.contains(level) && fingerprints.contains(level));
    for (std::size_t field = 2, board = level; field + 1 < fields.size(); field += 2, board += SECOND_ATTACK) {
        const int balls = std::stoi(table.at(board)[4]) + std::stoi(table.at(board)[6]);
        ASSERT_EQ(fields[field], fingerprints.at(board)[1])
            << "board " << board << " has changed since it was won: scripts/measure-levels --trial " << level;
        ASSERT_EQ(std::stoi(fields[field + 1]), balls)
            << "board " << board << " has other balls than it was won with: scripts/measure-levels --trial " << level;
    }

    const auto seed = static_cast<std::uint32_t>(std::stoul(fields[1]));
    driver::Driver game(
        {.game = {.dataFolder = DataFolder(), .size = {720, 1280}, .seed = seed, .window = false, .locale = "en_US"}});
    driver::Bot::OpenLevel(game, level);
    driver::Bot bot(game, {.aimError = driver::Bot::FAIR_AIM, .seed = seed});
    EXPECT_EQ(bot.Play(), driver::Bot::Outcome::Won) << "level " << level << ", seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Sample, LevelWins, testing::ValuesIn(SAMPLE));

/// Runs of the person as content/levels/played.csv keeps them, with the fingerprint of the board they were played on.
struct PersonsRun {
    int level;
    std::string fingerprint;
    driver::Bot::BoardPlayed played;
    std::uint32_t seed;
};
// Level 12's run is long enough that a sharper eye for the worth of a shot would have played it otherwise, level
// 1020's lies past the first thousand levels and level 3901's among the last.
const PersonsRun PERSONS_RUNS[] = {
    {3, "d0ab99d1", {.layout = 3, .ballsNeeded = 6, .ballsUsed = 6, .score = 1410}, 1},
    {6, "3df9dc14", {.layout = 6, .ballsNeeded = 5, .ballsUsed = 5, .score = 3665}, 1},
    {10, "0c1c6934", {.layout = 10, .ballsNeeded = 8, .ballsUsed = 8, .score = 1360}, 8},
    {12, "b620eca8", {.layout = 12, .ballsNeeded = 21, .ballsUsed = 21, .score = 2275}, 1},
    {1020, "f3866613", {.layout = 1020, .ballsNeeded = 12, .ballsUsed = 12, .score = 4345}, 7},
    {3901, "a526472d", {.layout = 3901, .ballsNeeded = 22, .ballsUsed = 22, .score = 5660}, 1},
};

void PrintTo(const PersonsRun& run, std::ostream* out) {
    *out << "level " << run.level << ", seed " << run.seed;
}

class PersonsRuns : public testing::TestWithParam<PersonsRun> {};

TEST_P(PersonsRuns, AreThoseThatTheStarsWereMeasuredWith) {
    const auto& [level, fingerprint, recorded, seed] = GetParam();
    ASSERT_EQ(ReadTable("MapData/fingerprints").at(level)[1], fingerprint)
        << "level " << level << " has changed since the person played it: scripts/measure-levels --person " << level;
    driver::Driver game(
        {.game = {.dataFolder = DataFolder(), .size = {720, 1280}, .seed = seed, .window = false, .locale = "en_US"}});
    driver::Bot::OpenLevel(game, level);
    driver::Bot::Options person = driver::Bot::Person(seed);
    person.hasUnlimitedBalls = true;
    driver::Bot bot(game, person);
    ASSERT_EQ(bot.Play(), driver::Bot::Outcome::Won);
    bot.WaitForEnding();
    ASSERT_EQ(bot.BoardsPlayed().size(), 1u);
    const driver::Bot::BoardPlayed& played = bot.BoardsPlayed().front();
    EXPECT_EQ(played.ballsNeeded, recorded.ballsNeeded) << "seed " << seed;
    EXPECT_EQ(played.ballsUsed, recorded.ballsUsed) << "seed " << seed;
    EXPECT_EQ(played.score, recorded.score) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Sample, PersonsRuns, testing::ValuesIn(PERSONS_RUNS),
                         [](const auto& info) { return fmt::format("Level{}", info.param.level); });

} // namespace
} // namespace zorbel::test
