/*
 * Renders ABC text to samples by running abc2midi and fluidsynth, which pass data on as files in
 * the scratch folder. PlayScore leaves the score, the MIDI file and the wave there; RenderMusic
 * then cuts the sound to whole bars and levels it. The file names are fixed, so renders that run
 * at the same time need folders of their own, and EndOfLastNote has to follow the PlayScore whose
 * MIDI file it reads.
 */
#include "Score.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace zorbel {
namespace {

namespace fs = std::filesystem;

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr const char* MIDI_FILE = "score.mid";
constexpr double TICKS_PER_CROTCHET = 480;
constexpr float MUSIC_LOUDNESS = 0.125f; // -18 dBFS
constexpr float MUSIC_CEILING = 0.8f;    // leaves room for the encoder's overshoot

/// Runs a program and returns what it printed.
std::string Run(std::vector<std::string> command, const fs::path& scratch) {
    const fs::path log = scratch / "output.txt";
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the opening of the log, as it copies whatever standard output leads to by then.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0)
        throw std::runtime_error("cannot run " + command[0] + "; scripts/run installs it");

    int status = 0;
    waitpid(child, &status, 0);
    std::ostringstream output;
    output << std::ifstream(log).rdbuf();
    if (status != 0)
        throw std::runtime_error(command[0] + " failed: " + output.str());
    return output.str();
}

/// The value of a header line of the form "X:a/b" or "X:a/b=c", as the product a / b * c.
double HeaderValue(const std::string& score, const std::string& key) {
    // The line break in front keeps the key from matching inside a line, so the header cannot be
    // the score's first line.
    const size_t at = score.find("\n" + key);
    if (at == std::string::npos)
        throw std::runtime_error("the score has no " + key + " line");
    std::istringstream line(score.substr(at + 1 + key.size()));
    double numerator = 0;
    double denominator = 0;
    double factor = 1;
    char sign = 0;
    if (!(line >> numerator >> sign >> denominator))
        throw std::runtime_error("write the " + key + " line with a fraction");
    if (line.get() == '=')
        line >> factor;
    // M:3/4 gives 0.75 semibreves a bar, and Q:1/4=120 gives 30 semibreves a minute.
    return numerator / denominator * factor;
}

/// Where the last note of the score just played ends, in semibreves.
double EndOfLastNote(const fs::path& scratch) {
    std::istringstream notes(Run({"midi2abc", "-f", scratch / MIDI_FILE, "-midigram"}, scratch));
    long last = 0;
    for (std::string line; std::getline(notes, line);) {
        long on = 0;
        long off = 0;
        // Lines that do not begin with two whole numbers are passed over; the second is the tick
        // at which a note ends.
        if (std::istringstream(line) >> on >> off)
            last = std::max(last, off);
    }
    return static_cast<double>(last) / (4 * TICKS_PER_CROTCHET);
}

} // namespace

Samples PlayScore(const std::string& score, const fs::path& scratch) {
    const fs::path text = scratch / "score.abc";
    const fs::path wave = scratch / "score.wav";
    // The stream closes at the end of this statement, so the text is written out before abc2midi
    // reads it.
    std::ofstream(text) << score;
    const std::string report = Run({"abc2midi", text, "-o", scratch / MIDI_FILE}, scratch);
    // Run fails only on the exit status, so faults that abc2midi merely prints are looked for
    // here.
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos)
        throw std::runtime_error(report);
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0", "-o",
         "synth.default-soundfont=", "-C0", "-r", std::to_string(SAMPLE_RATE), "-O", "float", "-F", wave, SOUND_FONT,
         scratch / MIDI_FILE},
        scratch);
    return Samples::Read(wave);
}

Samples RenderMusic(const std::string& score, const fs::path& scratch) {
    constexpr double OVERHANG = 0.05; // a note that ends a hair late does not open another bar
    Samples music = PlayScore(score, scratch);
    const double bar = HeaderValue(score, "M:");
    // The last note counts rather than the length of the sound, which includes the ringing. An end
    // at 8.03 bars gives ceil(7.98) = 8, but 8.06 gives 9.
    const double bars = std::ceil(EndOfLastNote(scratch) / bar - OVERHANG);
    const double semibrevesPerSecond = HeaderValue(score, "Q:") / 60;
    // Eight bars of 4/4 at Q:1/4=120 last 8 * 1 / 0.5 = 16 seconds.
    music.WrapAround(FramesIn(bars * bar / semibrevesPerSecond));
    music.Scale(MUSIC_LOUDNESS / music.Loudness(music.Frames()));
    // Follows the scaling, which may push peaks over the ceiling.
    music.Limit(MUSIC_CEILING);
    return music;
}

} // namespace zorbel
