// Commands that tell what the game has played: each clip started since the last asking, with its volume.
#include "driver/Driver.h"
#include "platform/audio/Audio.h"

#include <cstdio>

namespace zorbel::driver {
namespace {

// One line: what a step of a script played, under the label that names the step.
void ListSounds(Driver&, Command::Arguments words) {
    std::string heard;
    for (const Audio::Start& start : Audio::TakeStarts())
        heard += fmt::format("{}{} at {:.2f}", heard.empty() ? "" : ", ", start.clip, start.volume);
    fmt::print("sounds{}{}: {}\n", words.empty() ? "" : " after ", words.empty() ? "" : words[0].text,
               heard.empty() ? "nothing" : heard);
    // A kill ends the process without flushing.
    std::fflush(stdout);
}

void ExpectSound(Driver&, Command::Arguments words) {
    const std::vector<Audio::Start> starts = Audio::TakeStarts();
    if (std::ranges::none_of(starts, [&](const Audio::Start& start) { return start.clip == words[0].text; }))
        throw CommandFailed(fmt::format("{} was not played", words[0].text));
}

const Command COMMANDS[] = {
    {"sounds [LABEL]", 0, 1, ListSounds},
    {"expect-sound CLIP", 1, 1, ExpectSound},
};

} // namespace
} // namespace zorbel::driver
