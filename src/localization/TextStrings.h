#pragma once

#include "foundation/QelSingleton.h"
#include "localization/TextId.h"
#include "platform/scene/Event.h"
#include "platform/text/Font.h"

#include <array>
#include <string>
#include <string_view>

namespace zorbel {

/// The player's language, and every text of the game in it: `TextStrings::Get(TextId::ID_PLAY)`. The language follows
/// the device on the first run and the player's choice after that. Until the loader has made this manager, every text
/// is empty.
class TextStrings : public QelSingleton<TextStrings> {
public:
    static constexpr std::string_view PP_KEY = "LanguageCode";
    static constexpr auto UnicodeLanguages =
        std::to_array<std::string_view>({"JA", "KO", "ZH", "ZH-TW", "ZH-CN", "AR"});
    static constexpr auto CJKLanguages = std::to_array<std::string_view>({"JA", "KO", "ZH", "ZH-TW", "ZH-CN"});
    static constexpr auto RTLLanguages = std::to_array<std::string_view>({"AR"});

    /// Raised by every Initialize that names a language, also the current one and also at start-up.
    static inline Event<> LanguageChanged;

    static std::string Get(TextId id);
    /// A name that is no row's gives the language code, and errors in the log.
    static std::string Get(std::string_view name);
    /// The row's text in the form that the language gives that many, for a row whose text has a number; the number is
    /// left for its place. Of any other row, its text.
    static std::string GetForCount(TextId id, long long count);
    /// The row's text with the values in its places {0} and {1}. A number given as a number counts: the row takes
    /// the form that the language gives it, the first where there are two.
    static std::string GetFmt(TextId id, std::string_view val);
    static std::string GetFmt(TextId id, std::string_view val1, std::string_view val2);
    static std::string GetFmt(TextId id, int val);
    static std::string GetFmt(TextId id, int val1, int val2);
    static TextId GetEnumIdFromString(std::string_view name);

    /// Switches to a language and stores the choice. Ignores anything but a language's exact code.
    void Initialize(std::string_view lang);
    /// The first run's choice, from a name such as "French". It takes effect with the next Initialize.
    bool SetLanguage(std::string_view systemLanguage);
    static bool IsSupported(std::string_view lang);
    void ValidateUnicodeFont();

    bool IsEnglish() const { return LanguageCode == "EN"; }
    bool IsCJK() const { return isCJK; }
    bool IsUnicode() const { return isUnicode; }
    static bool IsRTL() { return isRTL; }

    std::string LanguageCode = "EN";
    /// The language's name for itself.
    std::string LanguageValue = "English";

    Font unicodeFont;
    Font unicodeFontPro;
    /// None unless the language is Chinese, Japanese or Korean.
    Font CJK_UnicodeFont;
    FIELDS(unicodeFont, unicodeFontPro)

private:
    void Init() override;

    bool isCJK = false;
    bool isUnicode = false;
    static inline bool isRTL = false;
};

} // namespace zorbel
