// Commands that read what the game handed to the desktop: the addresses and mails it opened, the clipboard's text and
// the pictures it saved.
#include "driver/Driver.h"
#include "platform/services/Desktop.h"

#include <filesystem>

namespace zorbel::driver {
namespace {

void List() {
    Desktop& desktop = Desktop::Get();
    for (const std::string& address : desktop.OpenedAddresses())
        fmt::print("desktop: opened {}\n", address);
    fmt::print("desktop: the clipboard holds \"{}\"\n", desktop.ClipboardText());
    std::error_code error;
    // Passing an error code makes a folder that can't be opened yield an empty range instead of an
    // exception, so the listing then just names no pictures.
    for (const auto& entry : std::filesystem::directory_iterator(desktop.PicturesFolder(), error))
        fmt::print("desktop: picture {}\n", entry.path().filename().string());
}

void ExpectOpened(Command::Arguments words) {
    const std::vector<std::string>& opened = Desktop::Get().OpenedAddresses();
    // The emptiness test must come first, since back() on an empty vector is undefined. Only the
    // latest address counts, and the text may match any part of it.
    if (opened.empty() || opened.back().find(words[0].text) == std::string::npos)
        throw CommandFailed(opened.empty() ? "nothing was opened"
                                           : fmt::format("the last address opened was {}", opened.back()));
}

void DesktopCommand(Driver&, Command::Arguments words) {
    // Registration lets one or two words through, so the exact count is checked here: both "list
    // x" and a bare "expect-opened" end in the exception.
    if (words[0].text == "list" && words.size() == 1)
        List();
    else if (words[0].text == "expect-opened" && words.size() == 2)
        ExpectOpened(words.subspan(1));
    else
        throw CommandFailed("expected list or expect-opened TEXT");
}

const Command DESKTOP("desktop list|expect-opened TEXT", 1, 2, DesktopCommand);

} // namespace
} // namespace zorbel::driver
