#pragma once

#include <string>

namespace zorbel {

enum class RuntimePlatform { Android, Ios };

/// What the game may know of the machine. It presents itself as an Android phone, as the game's rules expect, and
/// tells nothing that identifies the real computer.
class Device {
public:
    static RuntimePlatform Platform();
    static bool IsAndroid() { return Platform() == RuntimePlatform::Android; }
    static bool IsIos() { return Platform() == RuntimePlatform::Ios; }
    static std::string PlatformName();

    /// Of the form "Android OS 13 / API-33 (build)".
    static std::string OperatingSystem();
    static std::string Model();
    static std::string Name();
    static std::string Type();
    static std::string GraphicsVersion();
    static int MemoryMegabytes();
    static int ProcessorCount();

    /// Takes a locale such as "fr_FR" and makes its number formats current. It is "en_US" until set.
    static void SetLocale(const std::string& locale);
    /// The locale that the desktop's environment asks for.
    static std::string HostLocale();
    /// Two letters each: "fr" and "FR".
    static std::string LanguageCode();
    static std::string CountryCode();
    /// The language's English name, such as "French"; Chinese is "ChineseSimplified" or "ChineseTraditional".
    static std::string SystemLanguage();
    /// Whether the device's language is written from right to left, as Arabic is.
    static bool WritesRightToLeft();

    /// Hands a link to whatever the system opens it with, such as the store's app: on the desktop, its opener
    /// (see Desktop::Open).
    static void OpenLink(const std::string& url);
    /// The last link opened, or empty.
    static const std::string& LastOpenedLink();
};

} // namespace zorbel
