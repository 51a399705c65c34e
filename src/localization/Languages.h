/*
 * Holds the one list of languages, whose order the rest of the localization relies on: a
 * language's position is also its column in each text row and its place among the plural rules.
 */
#pragma once

#include <array>
#include <string_view>

namespace zorbel {

/// One column of the text table, as its three header rows describe it.
struct Language {
    std::string_view code;
    std::string_view nativeName;
    /// What Device::SystemLanguage calls it.
    std::string_view systemName;
};

// A change here needs the text table built again: with 23 languages each of its lines must have 24
// fields, the row's name and 23 texts in this order.
inline constexpr auto LANGUAGES = std::to_array<Language>({
    {"EN", "English", "English"},
    {"FR", "Français", "French"},
    {"DE", "Deutsch", "German"},
    {"IT", "Italiano", "Italian"},
    {"ES", "Español", "Spanish"},
    {"PT", "Português", "Portuguese"},
    {"RU", "Pусский", "Russian"},
    {"VI", "Tiếng Việt", "Vietnamese"},
    {"IN", "Indonesia", "Indonesian"},
    {"AR", "عربى", "Arabic"},
    {"TH", "ไทย", "Thai"},
    {"CS", "čeština", "Czech"},
    {"ZH-TW", "中國傳統的", "ChineseTraditional"},
    {"ZH-CN", "简体中文", "ChineseSimplified"},
    {"KO", "한국어", "Korean"},
    {"JA", "日本語", "Japanese"},
    {"TR", "Türk", "Turkish"},
    {"NL", "Nederlands", "Dutch"},
    {"DA", "Dansk", "Danish"},
    {"SV", "Svenska", "Swedish"},
    {"NO", "Norsk", "Norwegian"},
    {"FI", "Suomen", "Finnish"},
    {"HI", "हिन्दी", "Hindi"},
});

} // namespace zorbel
