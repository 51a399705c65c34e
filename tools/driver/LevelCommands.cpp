#include "driver/Bot.h"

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

const Command COMMANDS[] = {
    {"level NUMBER", 1, 1, Level},
    {"play win|lose|SHOTS", 1, 1, Play},
};

} // namespace
} // namespace zorbel::driver
