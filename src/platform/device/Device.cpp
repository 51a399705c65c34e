/*
 * Answers most questions about the machine with the fixed values of an Android phone, and keeps
 * one process-wide ICU locale from which language, country, script and writing direction are read.
 * SetLocale replaces that locale and the current Culture together, so number formats stay in step
 * with it. Links pass through Desktop, which also holds the list of those opened.
 */
#include "platform/device/Device.h"

#include "platform/core/Format.h"
#include "platform/services/Desktop.h"

#include <unicode/locid.h>

#include <cstdlib>

namespace zorbel {
namespace {

constexpr const char* DEFAULT_LOCALE = "en_US";
constexpr int MEMORY_MEGABYTES = 6144;
constexpr int PROCESSOR_COUNT = 8;

icu::Locale& CurrentLocale() {
    static icu::Locale locale(DEFAULT_LOCALE);
    return locale;
}

} // namespace

RuntimePlatform Device::Platform() {
    return RuntimePlatform::Android;
}
std::string Device::PlatformName() {
    return "Android";
}
std::string Device::OperatingSystem() {
    return "Android OS 13 / API-33 (desktop)";
}
std::string Device::Model() {
    return "Zorbel Desktop";
}
std::string Device::Name() {
    return "Desktop";
}
std::string Device::Type() {
    return "Handheld";
}
std::string Device::GraphicsVersion() {
    return "OpenGL ES 3.0";
}
int Device::MemoryMegabytes() {
    return MEMORY_MEGABYTES;
}
int Device::ProcessorCount() {
    return PROCESSOR_COUNT;
}

void Device::SetLocale(const std::string& locale) {
    // A bare "fr" gets its likely country, and "zh_TW" its script.
    UErrorCode status = U_ZERO_ERROR;
    CurrentLocale() = icu::Locale(locale.c_str());
    // Fills in what is missing: "fr" becomes fr_Latn_FR and "zh_TW" becomes zh_Hant_TW.
    // SystemLanguage relies on that script.
    CurrentLocale().addLikelySubtags(status);
    Culture::SetCurrent(Culture::Of(CurrentLocale().getBaseName()));
}

// The first variable that is set and not empty decides, even if it only leads to the default:
// "de_DE.UTF-8" is cut to "de_DE", while "C.UTF-8" is cut to "C" and gives "en_US".
std::string Device::HostLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string_view whole = value;
        const std::string locale(whole.substr(0, whole.find_first_of(".@")));
        return locale == "C" || locale == "POSIX" ? DEFAULT_LOCALE : locale;
    }
    return DEFAULT_LOCALE;
}

std::string Device::LanguageCode() {
    return CurrentLocale().getLanguage();
}
std::string Device::CountryCode() {
    return CurrentLocale().getCountry();
}

bool Device::WritesRightToLeft() {
    return CurrentLocale().isRightToLeft();
}

std::string Device::SystemLanguage() {
    const std::string code = LanguageCode();
    // Any script but "Hant", including none, counts as simplified.
    if (code == "zh")
        return std::string_view(CurrentLocale().getScript()) == "Hant" ? "ChineseTraditional" : "ChineseSimplified";
    if (code == "nb" || code == "nn")
        return "Norwegian";
    icu::UnicodeString name;
    std::string text;
    return CurrentLocale().getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(text);
}

void Device::OpenLink(const std::string& url) {
    Desktop::Get().Open(url);
}

const std::string& Device::LastOpenedLink() {
    // Static, so that the returned reference stays valid when nothing has been opened.
    static const std::string none;
    const std::vector<std::string>& opened = Desktop::Get().OpenedAddresses();
    return opened.empty() ? none : opened.back();
}

} // namespace zorbel
