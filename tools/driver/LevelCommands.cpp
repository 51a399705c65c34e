#include "driver/Bot.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"

#include <fstream>

namespace zorbel::driver {
namespace {

void Level(Driver& driver, Command::Arguments arguments) {
    Bot::OpenLevel(driver, static_cast<int>(arguments[0].AsNumber()));
}

/// `win` ends at the win menu and `lose` at the continue offer. A number makes that many good shots, and waits until
/// the next one can be made.
void Play(Driver& driver, Command::Arguments arguments) {
    const std::string& goal = arguments[0].text;
    const bool toWin = goal != "lose";
    Bot bot(driver, {.triesToWin = toWin});
    if (toWin && goal != "win") {
        while (bot.WaitForTurn() && bot.ShotsUsed() < arguments[0].AsNumber())
            bot.TakeTurn();
        return;
    }
    if ((bot.Play() == Bot::Outcome::Won) != toWin)
        throw CommandFailed(toWin ? "the bot has run out of balls" : "the bot has won by accident");
    bot.WaitForEnding();
}

/// That many shots that pop nothing, as a player's misses, and waits until the next one can be made.
void Miss(Driver& driver, Command::Arguments arguments) {
    Bot bot(driver, {});
    const int shots = static_cast<int>(arguments.empty() ? 1 : arguments[0].AsNumber());
    for (int shot = 0; shot < shots; ++shot) {
        if (!bot.WaitForTurn())
            throw CommandFailed("the level was decided before the misses");
        bot.Miss();
    }
    bot.WaitForTurn();
}

/// The bot with a fair player's aim, or with `person` as a person plays (docs/levels.md), from the seed that follows
/// FILE.
Bot::Options Player(Command::Arguments arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.size() > 1 ? arguments[1].AsNumber() : 1);
    if (arguments.size() <= 2)
        return {.aimError = Bot::FAIR_AIM, .seed = seed};
    if (arguments[2].text != "person")
        throw CommandFailed("the player is the bot or a person: " + arguments[2].text);
    return Bot::Person(seed);
}

/// Wins the open level with as many balls as it wants, and adds a line to FILE for each board: its layout, the seed,
/// the balls it needed, those it had used at the win and the score without leftover balls.
void Measure(Driver& driver, Command::Arguments arguments) {
    Bot::Options player = Player(arguments);
    player.hasUnlimitedBalls = true;
    const auto seed = player.seed;
    Bot bot(driver, player);
    if (bot.Play() != Bot::Outcome::Won)
        throw CommandFailed("the bot has run out of balls that it cannot run out of");
    bot.WaitForEnding();
    std::ofstream file(arguments[0].text, std::ios::app);
    for (const auto& [layout, ballsNeeded, ballsUsed, score] : bot.BoardsPlayed())
        file << fmt::format("{},{},{},{},{}\n", layout, seed, ballsNeeded, ballsUsed, score);
    if (!file)
        throw CommandFailed("cannot write " + arguments[0].text);
}

/// Plays the open level once with its own balls, as a first attempt without boosts or continues, and adds a line to
/// FILE: the level, the seed, 1 for a win or 0, and the stars.
void Try(Driver& driver, Command::Arguments arguments) {
    const Bot::Options player = Player(arguments);
    const auto seed = player.seed;
    Bot bot(driver, player);
    const bool hasWon = bot.Play() == Bot::Outcome::Won;
    bot.WaitForEnding();
    std::ofstream file(arguments[0].text, std::ios::app);
    file << fmt::format("{},{},{:d},{}\n", GlobalData::Level, seed, hasWon,
                        LevelPlayerPrefs::GetStar(GlobalData::Level));
    if (!file)
        throw CommandFailed("cannot write " + arguments[0].text);
}

const Command COMMANDS[] = {
    {"level NUMBER", 1, 1, Level},
    {"play win|lose|SHOTS", 1, 1, Play},
    {"miss [SHOTS]", 0, 1, Miss},
    {"measure FILE [SEED [person]]", 1, 3, Measure},
    {"try FILE [SEED [person]]", 1, 3, Try},
};

} // namespace
} // namespace zorbel::driver
