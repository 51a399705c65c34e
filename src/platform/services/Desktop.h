#pragma once

#include "platform/render/Bitmap.h"
#include "platform/services/Service.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// The computer around the game, where a phone would have its share sheet, its mail app and its package list: the
/// clipboard, the pictures folder and the program that opens addresses. Every address that it takes is kept in a list
/// that the driver and the tests read; it reaches the desktop's opener only once the app, having a window, has allowed
/// it, so that a run without a display opens nothing.
class Desktop : public Service {
public:
    static Desktop& Get();

    /// The system clipboard while a window is open, else one of the game's own.
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;

    /// Writes the picture as NAME.png into the pictures folder (the desktop's, or "pictures" in a data folder named
    /// on the command line). The path written, or empty when it could not be.
    virtual std::filesystem::path SavePicture(const std::string& name, const Bitmap& picture) = 0;
    /// The folder that SavePicture writes to.
    virtual std::filesystem::path PicturesFolder() = 0;

    /// Hands a web or mail address to the desktop's opener. One that is not `IsOpenable` is refused with a warning, and
    /// neither opened nor kept.
    virtual void Open(const std::string& address) = 0;
    /// Whether the address has a scheme that the game opens: the web's, mail's, text messages' or the app stores' that
    /// the game names. An empty address has none.
    static bool IsOpenable(std::string_view address);
    /// Opens a "mailto:" address for the mail, every part escaped.
    void SendMail(const std::string& to, const std::string& subject, const std::string& body);
    /// Every address opened, the oldest first.
    virtual const std::vector<std::string>& OpenedAddresses() const = 0;
    /// Lets Open start the desktop's opener ("xdg-open"), with the address as its one argument.
    virtual void AllowOpener() = 0;
    /// Whether an address handed to Open reaches an opener: the app has allowed it and the desktop has one.
    virtual bool HasOpener() = 0;

    /// Whether the app with this package id is installed. A desktop has none of the phone's apps.
    virtual bool IsInstalled(const std::string& packageId) = 0;
    /// The package id of the store that installed the game; empty when it was installed by hand, as here.
    virtual std::string InstallerName() = 0;
};

/// "%XX" for every byte but letters, digits, "-._~" and those of `alsoKept`, as an address's query needs.
std::string EscapeForAddress(const std::string& text, std::string_view alsoKept = {});

} // namespace zorbel
