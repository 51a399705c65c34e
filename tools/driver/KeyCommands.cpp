// A command that presses the keys of the keyboard that typing needs besides the text: rubbing out and ending a line.
#include "driver/Driver.h"
#include "platform/input/Input.h"

namespace zorbel::driver {
namespace {

void PressKey(Driver& driver, Command::Arguments words) {
    const auto key = words[0].text == "backspace" ? std::optional(Key::Backspace)
                     : words[0].text == "enter"   ? std::optional(Key::Enter)
                                                  : std::nullopt;
    if (!key)
        throw CommandFailed("expected backspace or enter");
    const int times = words.size() > 1 ? std::stoi(words[1].text) : 1;
    for (int i = 0; i < times; ++i) {
        InputFeed::PressKey(*key);
        driver.RunFrames();
        InputFeed::ReleaseKey(*key);
        driver.RunFrames();
    }
}

const Command KEY("key backspace|enter [TIMES]", 1, 2, PressKey);

} // namespace
} // namespace zorbel::driver
