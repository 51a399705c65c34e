// A command that presses the keys of the keyboard that typing needs besides the text: rubbing out and ending a line;
// and the letter keys that the testers' shortcuts answer to.
#include "driver/Driver.h"
#include "platform/input/Input.h"

namespace zorbel::driver {
namespace {

void PressKey(Driver& driver, Command::Arguments words) {
    const std::string& name = words[0].text;
    const auto key = name == "backspace" ? std::optional(Key::Backspace)
                     : name == "enter"   ? std::optional(Key::Enter)
                     : name == "e"       ? std::optional(Key::E)
                     : name == "t"       ? std::optional(Key::T)
                     : name == "q"       ? std::optional(Key::Q)
                     : name == "w"       ? std::optional(Key::W)
                                         : std::nullopt;
    if (!key)
        throw CommandFailed("expected backspace, enter, e, t, q or w");
    const int times = words.size() > 1 ? std::stoi(words[1].text) : 1;
    for (int i = 0; i < times; ++i) {
        InputFeed::PressKey(*key);
        driver.RunFrames();
        InputFeed::ReleaseKey(*key);
        driver.RunFrames();
    }
}

const Command KEY("key backspace|enter|e|t|q|w [TIMES]", 1, 2, PressKey);

} // namespace
} // namespace zorbel::driver
