#include "driver/Bot.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/LevelPlayerPrefs.h"

#include <fstream>

namespace zorbel::driver {
namespace {

/// The standard deviation of a fair player's aim, in degrees.
constexpr float FAIR_AIM = 1.5f;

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

/// Wins the open level with as many balls as it wants and a fair player's aim, and adds a line to FILE for each board:
/// its layout, the seed, the balls it needed, those it had used at the win and the score without leftover balls.
void Measure(Driver& driver, Command::Arguments arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.size() > 1 ? arguments[1].AsNumber() : 1);
    Bot bot(driver, {.aimError = FAIR_AIM, .seed = seed, .hasUnlimitedBalls = true});
    if (bot.Play() != Bot::Outcome::Won)
        throw CommandFailed("the bot has run out of balls that it cannot run out of");
    bot.WaitForEnding();
    std::ofstream file(arguments[0].text, std::ios::app);
    for (const auto& [layout, ballsNeeded, ballsUsed, score] : bot.BoardsPlayed())
        file << fmt::format("{},{},{},{},{}\n", layout, seed, ballsNeeded, ballsUsed, score);
    if (!file)
        throw CommandFailed("cannot write " + arguments[0].text);
}

/// Plays the open level once with its own balls and a fair player's aim, as a first attempt without boosts or
/// continues, and adds a line to FILE: the level, the seed, 1 for a win or 0, and the stars.
void Try(Driver& driver, Command::Arguments arguments) {
    const auto seed = static_cast<std::uint64_t>(arguments.size() > 1 ? arguments[1].AsNumber() : 1);
    Bot bot(driver, {.aimError = FAIR_AIM, .seed = seed});
    const bool hasWon = bot.Play() == Bot::Outcome::Won;
    bot.WaitForEnding();
    std::ofstream file(arguments[0].text, std::ios::app);
    file << fmt::format("{},{},{:d},{}\n", GlobalData::Level, seed, hasWon,
                        LevelPlayerPrefs::GetStar(GlobalData::Level));
    if (!file)
        throw CommandFailed("cannot write " + arguments[0].text);
}

const Command COMMANDS[] = {
    {"level NUMBER", 1, 1, Level},          {"play win|lose|SHOTS", 1, 1, Play}, {"miss [SHOTS]", 0, 1, Miss},
    {"measure FILE [SEED]", 1, 2, Measure}, {"try FILE [SEED]", 1, 2, Try},
};

} // namespace
} // namespace zorbel::driver
