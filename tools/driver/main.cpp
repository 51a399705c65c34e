// Runs a script on the real game. Each life of the game is a child process, so that `restart` and `kill` leave
// nothing behind but what is on disk.
#include "driver/Driver.h"
#include "events/EventTable.h"
#include "platform/assets/Content.h"
#include "platform/core/Clock.h"
#include "platform/net/Network.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iostream>
#include <set>

using namespace zorbel;
using namespace zorbel::driver;

namespace {

// Ends with restart and kill because Live handles these two itself. Drive prints the usage of the
// registered commands right below them, with the same indent.
constexpr std::string_view USAGE = R"(usage: scripts/drive [OPTIONS] [FILE]
Runs the game without a display, from the commands in FILE or on standard input.

  --data DIR        the saved game (default: a new, empty one)
  --seed N          the random seed (1)
  --size 720x1280   the screen
  --clock TIME      the true time at the start (2026-03-03T10:00:00Z)
  --locale fr_FR    the device's locale (en_US)
  --window          watch it at normal speed
  --lenient         go on after logged errors and caught failures
  --verbose         print the whole log
  --event-table     print each timed event's driver name, stored key and prize's reason (its number, or -)

A TARGET is an object's name, the end of its path, or a visible text in double quotes. X and Y are pixels from the top
left. Commands:

  restart
  kill
)";

struct Invocation {
    Driver::Options options;
    // The clock stays text here and is parsed in RunLives, so a bad time is reported when the
    // script is about to run.
    std::string scriptFile, clock = "2026-03-03T10:00:00Z";
    bool wantsHelp = false, wantsEventTable = false;
};

/// What outlasts a life of the game. It lies in memory that all of the processes share.
struct World {
    // The index of the next line to run, moved on before a line runs, so after a crash the line at
    // fault is nextLine - 1. The members here hold their values in place: what a child allocates
    // on its heap would mean nothing to the other processes.
    std::size_t nextLine = 0;
    int life = 0;
    DateTime trueTime;
    // How far the device's clock runs ahead of the true time, negative when it is behind.
    TimeSpan deviceClockError;
    bool hasNetwork = true;
    /// Set by a life that ends because the script says so.
    bool wantsNextLife = false;
    /// What the line that the last life ended on has still to play.
    double secondsLeftToPlay = 0;
};

Vec2i ParseSize(const std::string& text) {
    Vec2i size;
    if (std::sscanf(text.c_str(), "%dx%d", &size.x, &size.y) != 2 || size.x < 1 || size.y < 1)
        throw std::runtime_error("--size takes a width and a height, such as 720x1280");
    return size;
}

// Reads the words from left to right, so a repeated option takes its last value. Drive relies on
// this to let the command line override the script's own options.
Invocation ParseArguments(const std::vector<std::string>& words) {
    Invocation invocation;
    auto& game = invocation.options.game;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // Steps `i` onto the option's value, so that the loop goes on after it. For "--seed 7" at
        // index 0 it returns words[1], and the next word read is words[2]. `word` still refers to
        // the option, which the error names.
        const auto value = [&] {
            return ++i < words.size() ? words[i] : throw std::runtime_error(word + " needs a value");
        };
        if (word == "--data")
            game.dataFolder = value();
        else if (word == "--seed")
            game.seed = static_cast<std::uint32_t>(Word{value()}.AsNumber());
        else if (word == "--size")
            game.size = ParseSize(value());
        else if (word == "--clock")
            invocation.clock = value();
        else if (word == "--locale")
            game.locale = value();
        else if (word == "--window")
            game.window = true;
        else if (word == "--lenient")
            invocation.options.lenient = true;
        else if (word == "--verbose")
            Log::SetTerminalLevel(Log::Level::Debug);
        else if (word == "--help")
            invocation.wantsHelp = true;
        else if (word == "--event-table")
            invocation.wantsEventTable = true;
        else if (word.starts_with('-'))
            throw std::runtime_error("unknown option " + word + "; --help lists them");
        else
            invocation.scriptFile = word;
    }
    return invocation;
}

// With no file it reads standard input to its end. That can be done once, so Drive takes both the
// options and the commands from the one string returned.
std::string ReadScript(const std::string& file) {
    if (file.empty())
        return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto script = Content::ReadFile(file);
    return script ? *script : throw std::runtime_error("cannot read " + file);
}

/// A script may carry its own options, on a first line such as "# options: --locale fr_FR".
std::vector<std::string> OptionsIn(std::string_view script) {
    // The mark must be the very start of the script. The rest of that line goes through
    // ParseScript, so options are split into words just as commands are: the example above gives
    // "--locale" and "fr_FR".
    constexpr std::string_view MARK = "# options:";
    std::vector<std::string> options;
    if (script.starts_with(MARK))
        for (const Line& line : ParseScript(script.substr(0, script.find('\n')).substr(MARK.size())))
            for (const Word& word : line.words)
                options.push_back(word.text);
    return options;
}

/// After a restart, the game is launched by the first command that is not one of these.
bool WorksWhileClosed(const std::string& command) {
    static const std::set<std::string> COMMANDS = {"pref",
                                                   "remote",
                                                   "clock",
                                                   "device-clock",
                                                   "network",
                                                   "expect-pref",
                                                   "expect-error",
                                                   "allow-error",
                                                   "greeters",
                                                   "notifications",
                                                   "notification-tap",
                                                   "notification-picture",
                                                   "notifications-service",
                                                   "wipe-prefs",
                                                   "new-device",
                                                   "read-only-save",
                                                   "read-only-folder"};
    return COMMANDS.contains(command);
}

// Plays one life, in the child: puts back the clocks and network of the last one, then runs lines
// from world.nextLine until the script ends or a next life is wanted. The invocation is a copy
// because the seed changes with the life: with --seed 5 the lives get 5, 6, 7 and so on.
void Live(Invocation invocation, const std::vector<Line>& lines, World& world) {
    Clock::Simulate(world.trueTime);
    Clock::MoveDeviceClock(world.deviceClockError);
    Network::SetEnabled(world.hasNetwork);
    *invocation.options.game.seed += world.life;

    Driver driver(invocation.options);
    // Taken and cleared at once, so that the remainder is played in this life and not again in a
    // later one.
    driver.secondsLeftToPlay = std::exchange(world.secondsLeftToPlay, 0);
    // Must run before the life ends, as the simulated clocks go with the process. With the device
    // at 13:00 and a true time of 10:00 it keeps an error of three hours, which the next life
    // hands to MoveDeviceClock.
    const auto keepClocks = [&world] {
        world.trueTime = Clock::TrueUtcNow();
        world.deviceClockError = Clock::UtcNow() - Clock::TrueUtcNow();
        world.hasNetwork = Network::IsEnabled();
    };
    while (world.nextLine < lines.size() && !world.wantsNextLife) {
        const Line& line = lines[world.nextLine++];
        const std::string& command = line.words[0].text;
        // In the first life nothing is launched here. `restart` and `kill` are not among the
        // exceptions, so one that directly follows another launches the game before ending it.
        if (world.life > 0 && !driver.HasStarted() && !WorksWhileClosed(command))
            driver.Run({line.number, "(launching again)", {{"start"}}});
        if (command != "restart" && command != "kill") {
            driver.Run(line);
            // The line has not played out. Stepping nextLine back makes the next life run the same
            // line again, for the seconds that are left.
            if (driver.secondsLeftToPlay > 0) {
                world.secondsLeftToPlay = driver.secondsLeftToPlay;
                --world.nextLine;
                keepClocks();
                world.wantsNextLife = true;
            }
            continue;
        }
        keepClocks();
        if (command == "restart")
            driver.Finish();
        else
            driver.log.CheckExpectedHaveCome();
        // Set after the checks above: if they throw, the flag stays false, the child exits with 1
        // and RunLives stops with a failure. It must also come before the signal below, which
        // gives no chance to set anything.
        world.wantsNextLife = true;
        if (command == "kill")
            std::raise(SIGKILL);
    }
    driver.Finish();
}

/// Answers the child's status.
int LiveInChild(const Invocation& invocation, const std::vector<Line>& lines, World& world) {
    // The child gets a copy of the parent's memory, so nothing the game changes reaches the parent
    // or the next life, apart from World.
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("cannot start a process");
    if (child == 0) {
        try {
            Live(invocation, lines, world);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "drive: {}\n", failure.what());
            std::exit(1);
        }
        // The child must end here. If it returned, it would carry on the loop in RunLives as a
        // second parent.
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool RunLives(const Invocation& invocation, const std::vector<Line>& lines) {
    const auto start = DateTime::TryParse(invocation.clock);
    if (!start)
        throw std::runtime_error("--clock takes a time such as 2026-03-03T10:00:00Z");
    // Mapped before the first fork and shared, so that what a child writes is seen by the parent
    // and by later children. In a private mapping those writes would be lost with the child.
    void* shared = mmap(nullptr, sizeof(World), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    World& world = *new (shared) World{.trueTime = *start};

    for (;; ++world.life) {
        const int status = LiveInChild(invocation, lines, world);
        const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        // The exchange clears the flag for the next life, whose loop would otherwise stop before
        // its first line. A SIGKILL that the script did not ask for finds the flag false and is
        // reported as a crash. A life that asked for another but exited with an error ends the run
        // as failed.
        if (std::exchange(world.wantsNextLife, false) && (status == 0 || wasKilled)) {
            // A script that ends with a kill leaves the folder as the kill left it, journals and all.
            if (wasKilled && world.nextLine >= lines.size())
                return true;
            continue;
        }
        if (WIFSIGNALED(status))
            fmt::print(stderr, "drive: line {}: the game crashed: {}\n",
                       world.nextLine > 0 ? lines[world.nextLine - 1].number : 0, strsignal(WTERMSIG(status)));
        return status == 0;
    }
}

// Parses twice: first the command line alone, to find the script, then again with the script's own
// options added. Help and the event table are decided by the first pass, so they need no script.
bool Drive(std::vector<std::string> words) {
    const Invocation given = ParseArguments(words);
    if (given.wantsHelp) {
        fmt::print("{}", USAGE);
        for (const Command* command : Command::All())
            fmt::print("  {}\n", command->usage);
        return true;
    }
    if (given.wantsEventTable) {
        for (const EventDescriptor* event : EventTable::All())
            fmt::print("{} {} {}\n", event->driverName, event->storedKey,
                       event->prizeReason ? std::to_string(static_cast<int>(*event->prizeReason)) : "-");
        return true;
    }

    const std::string script = ReadScript(given.scriptFile);
    const auto ownOptions = OptionsIn(script);
    // The script's options go in front, so that those of the command line come later and win: a
    // script with --locale fr_FR run with --locale en_US gets en_US.
    words.insert(words.begin(), ownOptions.begin(), ownOptions.end());
    Invocation invocation = ParseArguments(words);
    const auto lines = ParseScript(script);
    if (!invocation.options.game.dataFolder.empty()) {
        const bool passed = RunLives(invocation, lines);
        MakeSaveWritable(invocation.options.game.dataFolder);
        return passed;
    }

    // mkdtemp writes the real name over the six X's, so `folder` names the new directory from here
    // on.
    std::string folder = std::filesystem::temp_directory_path() / "zorbel-drive-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make " + folder);
    invocation.options.game.dataFolder = folder;
    const bool passed = RunLives(invocation, lines);
    // Done in the parent, since a killed life cannot tidy up after itself, and before remove_all,
    // which cannot delete entries from a folder that is not writable.
    MakeSaveWritable(folder);
    std::filesystem::remove_all(folder);
    return passed;
}

} // namespace

// Exits with 0 when the script passes, 1 when it fails or the game crashes, and 2 when the run
// throws in this process, as for an unknown option or an unreadable script.
int main(int argc, char** argv) {
    try {
        return Drive({argv + 1, argv + argc}) ? 0 : 1;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "drive: {}\n", failure.what());
        return 2;
    }
}
