/*
 * Keeps the player's language and looks up texts in it. Init takes the language from the stored
 * choice, or on the first run from the device, and hands it to Initialize, which updates the
 * flags, the fonts and the stored choice and then raises LanguageChanged so that labels refresh.
 * The static text methods take the LanguageCode of livingInstance and read the matching cell from
 * Localization. GameHooks is filled at static initialization with functions that answer from the
 * current language.
 */
#include "localization/TextStrings.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "localization/Localization.h"
#include "platform/core/Format.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace zorbel {
namespace {

/// Unlike `HasInstance`, this outlasts the manager's quit step: others word their notifications in their own.
Ref<TextStrings> livingInstance;

bool IsAmong(std::span<const std::string_view> codes, std::string_view lang) {
    return std::ranges::find(codes, lang) != codes.end();
}

/// Empty when the game does not speak the language.
std::string_view CodeOfSystemLanguage(std::string_view systemLanguage) {
    for (const Language& language : LANGUAGES) {
        if (Strings::EqualsIgnoreCase(language.systemName, systemLanguage))
            return language.code;
    }
    // The loop has already matched the full names, so ChineseTraditional gives ZH-TW; a bare
    // Chinese matches none of them, falls through to here and gives ZH-CN.
    return Strings::Contains(systemLanguage, "Chinese") ? "ZH-CN" : "";
}

void ReportInvalidId(std::string_view name) {
    QelLog::Error("TextString Id is invalid: {}", name);
}

} // namespace

COMPONENT(TextStrings);

namespace {
const GameHooks::Fill rightToLeftFill{GameHooks::isRightToLeft, &TextStrings::IsRTL};
const GameHooks::Fill codeFill{GameHooks::languageCode, []() -> std::string {
                                   // Called before the manager exists, the hook answers English.
                                   return TextStrings::HasInstance() ? TextStrings::Instance()->LanguageCode : "EN";
                               }};
const GameHooks::Fill fontFill{GameHooks::scriptFallbackFont, []() -> Font {
                                   if (!TextStrings::HasInstance())
                                       return {};
                                   const auto texts = TextStrings::Instance();
                                   return texts->CJK_UnicodeFont && texts->IsCJK() ? texts->CJK_UnicodeFont : Font();
                               }};
const GameHooks::Fill daysFill{GameHooks::daysCount,
                               [](int days) { return TextStrings::GetFmt(TextId::ID_DAYS_COUNT, days); }};
} // namespace

void TextStrings::Init() {
    livingInstance = this;
    // isRTL is static and can hold a value from an earlier manager, and Initialize leaves the
    // flags alone when it refuses a language.
    isUnicode = isRTL = isCJK = false;
    if (!Prefs::HasKey(PP_KEY))
        SetLanguage(Device::SystemLanguage());
    // When the device's language is not among LANGUAGES nothing has been stored, and the default
    // LanguageCode, EN, is used.
    Initialize(Prefs::GetString(PP_KEY, LanguageCode));
}

bool TextStrings::SetLanguage(std::string_view systemLanguage) {
    const std::string_view code = CodeOfSystemLanguage(systemLanguage);
    if (code.empty())
        return false;
    LanguageCode = code;
    Prefs::SetString(PP_KEY, LanguageCode);
    return true;
}

void TextStrings::Initialize(std::string_view lang) {
    if (!IsSupported(lang))
        return;

    LanguageCode = lang;
    LanguageValue = Localization::Instance().GetRow(TextId::HEADER_VALUE)->GetStringData(LanguageCode);
    isUnicode = IsAmong(UnicodeLanguages, LanguageCode);
    isRTL = IsAmong(RTLLanguages, LanguageCode);
    isCJK = IsAmong(CJKLanguages, LanguageCode);
    Prefs::SetString(PP_KEY, LanguageCode);

    if (isUnicode)
        ValidateUnicodeFont();
    CJK_UnicodeFont = isCJK ? Font::Cjk() : Font();
    Font::SetLanguage(LanguageCode);
    // Raised last, because handlers such as RowText::Refresh compose their text from the language
    // set above.
    LanguageChanged.Raise();
}

bool TextStrings::IsSupported(std::string_view lang) {
    return std::ranges::find(LANGUAGES, lang, &Language::code) != LANGUAGES.end();
}

void TextStrings::ValidateUnicodeFont() {
    if (unicodeFont)
        return;
    unicodeFont = Font::Find("Tahoma");
    if (unicodeFont)
        QelLog::Error("Tahoma font is used");
    else
        unicodeFont = Font::Title();
}

std::string TextStrings::Get(TextId id) {
    // HEADER_CODE is what an unknown name turns into, so it is reported, but the lookup goes on
    // and gives the language code, such as FR.
    if (id == TextId::HEADER_CODE)
        ReportInvalidId(EnumName(id));
    if (!livingInstance)
        return {};
    const LocalizationRow* row = Localization::Instance().GetRow(id);
    return row ? row->GetStringData(livingInstance->LanguageCode) : std::string();
}

std::string TextStrings::GetForCount(TextId id, long long count) {
    if (!livingInstance)
        return {};
    const LocalizationRow* row = Localization::Instance().GetRow(id);
    const auto language = std::ranges::find(LANGUAGES, livingInstance->LanguageCode, &Language::code);
    return row ? row->GetStringDataForCount(static_cast<int>(language - LANGUAGES.begin()), count) : std::string();
}

std::string TextStrings::Get(std::string_view name) {
    return Get(GetEnumIdFromString(name));
}

std::string TextStrings::GetFmt(TextId id, std::string_view val) {
    return Format(Get(id), val);
}

std::string TextStrings::GetFmt(TextId id, std::string_view val1, std::string_view val2) {
    return Format(Get(id), val1, val2);
}

std::string TextStrings::GetFmt(TextId id, int val) {
    // GetForCount picks the form and leaves the place {0} in it for Format to fill, so the number
    // is used twice.
    return Format(GetForCount(id, val), std::to_string(val));
}

std::string TextStrings::GetFmt(TextId id, int val1, int val2) {
    return Format(GetForCount(id, val1), std::to_string(val1), std::to_string(val2));
}

TextId TextStrings::GetEnumIdFromString(std::string_view name) {
    static const auto idMapping = [] {
        std::unordered_map<std::string_view, TextId> ids;
        // rowNames stands in the order of the ids, so the size of the map before each insertion is
        // the next id, 0 for the first name. The keys are views into rowNames, which stay valid
        // because the table is never changed.
        for (const std::string& rowName : Localization::Instance().rowNames)
            ids.emplace(rowName, static_cast<TextId>(ids.size()));
        return ids;
    }();

    if (const auto found = idMapping.find(name); found != idMapping.end())
        return found->second;
    ReportInvalidId(name);
    return TextId::HEADER_CODE;
}

} // namespace zorbel
