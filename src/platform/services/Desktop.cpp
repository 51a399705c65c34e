/*
 * Connects the game to the desktop's clipboard, pictures folder and address opener. An address
 * given to Open is first checked against the allowed schemes, then recorded, and goes on to
 * xdg-open only if the service is working and AllowOpener has been called. SendMail builds an
 * escaped address and takes the same path. Started openers are never waited for; their process ids
 * are kept and reaped as later ones are started.
 */
#include "platform/services/Desktop.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <SDL.h>
#include <SDL_clipboard.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <ranges>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process's own environment, handed on to the opener so that it finds the same display and
// session.
extern char** environ;

namespace zorbel {
namespace {

/// The schemes of the addresses that the game makes: its web pages, mails and text messages, and the two app stores'
/// own pages.
constexpr std::array<std::string_view, 6> OPENED_SCHEMES = {"https", "http", "mailto", "sms", "market", "amzn"};

// SDL's clipboard needs the video subsystem; without it the clipboard text stays in a member.
bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

/// Letters, digits, '-' and '_' only, so that a name cannot leave the folder.
std::string SafeFileName(const std::string& name) {
    // Works byte by byte: "Level 3/a" becomes "Level_3_a", and a letter of two UTF-8 bytes becomes
    // two underscores. An empty name becomes "picture", so the file never has a bare extension for
    // a name.
    std::string safe;
    for (const char c : name)
        safe += std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ? c : '_';
    return safe.empty() ? "picture" : safe;
}

class LocalDesktop final : public Desktop {
public:
    void SetClipboardText(const std::string& text) override {
        clipboard = text;
        if (HasVideo())
            SDL_SetClipboardText(text.c_str());
    }

    std::string ClipboardText() override {
        if (!HasVideo())
            return clipboard;
        char* text = SDL_GetClipboardText();
        std::string result = text ? text : "";
        // SDL hands over ownership of the text, which must go back through SDL_free once copied.
        SDL_free(text);
        return result;
    }

    std::filesystem::path PicturesFolder() override { return Paths::Pictures(); }

    std::filesystem::path SavePicture(const std::string& name, const Bitmap& picture) override {
        const std::filesystem::path path = PicturesFolder() / (SafeFileName(name) + ".png");
        const std::string png = picture.EncodePng();
        // An empty encoding counts as a failure too, so no empty file is written. Callers
        // recognise failure by the empty path.
        if (png.empty() || !Files::Write(path, png)) {
            Log::Warning("Could not save the picture {}", path.string());
            return {};
        }
        Log::Info("Saved the picture {}", path.string());
        return path;
    }

    void Open(const std::string& address) override {
        if (!IsOpenable(address)) {
            // The logged address is cut at the '?', which keeps a mail's subject and body out of
            // the warning. Without a '?', find gives npos and the whole address is logged.
            Log::Warning("The address \"{}\" is not opened: the game opens only web, mail and store addresses",
                         address.substr(0, address.find('?')));
            return;
        }
        // Recorded before the opener is considered, so the list also holds addresses that no
        // program was started for.
        opened.push_back(address);
        if (Condition() != ServiceCondition::Working || !openerAllowed) {
            Log::Info("Opening the address {}", address);
            return;
        }
        // Started without a shell, the address is one argument and can never become a command.
        const char* arguments[] = {"xdg-open", address.c_str(), nullptr};
        pid_t child = 0;
        // posix_spawnp searches PATH and returns an error number, not -1, on failure. The call
        // does not wait for the opener to end, so the game keeps running.
        if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0) {
            Log::Warning("The desktop has no xdg-open to open {}", address);
            return;
        }
        Log::Info("Opened the address {}", address);
        // The opener hands over and ends; reap it so that it leaves no zombie.
        waitpid(child, nullptr, WNOHANG);
        reapLater.push_back(child);
        ReapFinished();
    }

    const std::vector<std::string>& OpenedAddresses() const override { return opened; }

    void AllowOpener() override { openerAllowed = true; }

    bool HasOpener() override {
        // The same two conditions that Open tests, followed by a search of the PATH folders for an
        // executable xdg-open. An unset PATH is treated as empty and finds none.
        if (Condition() != ServiceCondition::Working || !openerAllowed)
            return false;
        const char* path = std::getenv("PATH");
        for (const auto folder : std::views::split(std::string_view(path ? path : ""), ':'))
            if (access((std::string(folder.begin(), folder.end()) + "/xdg-open").c_str(), X_OK) == 0)
                return true;
        return false;
    }

    bool IsInstalled(const std::string&) override { return false; }

    std::string InstallerName() override { return {}; }

private:
    void ReapFinished() {
        // With WNOHANG, waitpid gives 0 while the child runs, its id once it has ended and -1 if
        // it was already reaped. Both non-zero results drop the entry.
        std::erase_if(reapLater, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
    }

    std::string clipboard;
    std::vector<std::string> opened;
    std::vector<pid_t> reapLater;
    bool openerAllowed = false;
};

} // namespace

Desktop& Desktop::Get() {
    static LocalDesktop service;
    return service;
}

bool Desktop::IsOpenable(std::string_view address) {
    const std::size_t colon = address.find(':');
    // At least one character must follow the colon: "https:" is refused, as is "notes", which has
    // no colon. The scheme is compared in lower case, so "MAILTO:a" passes.
    if (colon == std::string_view::npos || colon + 1 == address.size())
        return false;
    const std::string scheme = Strings::ToLower(address.substr(0, colon));
    return std::ranges::find(OPENED_SCHEMES, scheme) != OPENED_SCHEMES.end();
}

void Desktop::SendMail(const std::string& to, const std::string& subject, const std::string& body) {
    // Escaping each part keeps a '&' in the subject from starting a new field. The recipient keeps
    // its '@'.
    Open(fmt::format("mailto:{}?subject={}&body={}", EscapeForAddress(to, "@"), EscapeForAddress(subject),
                     EscapeForAddress(body)));
}

std::string EscapeForAddress(const std::string& text, std::string_view alsoKept) {
    std::string escaped;
    for (const char c : text) {
        // The cast keeps bytes above 127 from turning negative, which isalnum does not accept and
        // which would spoil the hex digits. "a b&c" becomes "a%20b%26c". A '%' is escaped as well,
        // so escaping twice changes the text.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~' ||
            alsoKept.find(c) != std::string_view::npos)
            escaped += c;
        else
            escaped += fmt::format("%{:02X}", byte);
    }
    return escaped;
}

} // namespace zorbel
