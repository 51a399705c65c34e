#pragma once

#include "platform/core/Fields.h"

#include <string>
#include <string_view>

namespace zorbel {

class Typeface;
struct FontFamily;

/// A handle to a named chain of typefaces: each character is taken from the first one that has it. The fonts are
/// `title` (headings, buttons, numbers), `body` (sentences) and `cjk`; the first two cover every language by
/// themselves. A default-made handle is none. Files are opened only when one of their characters is needed.
class Font {
public:
    Font() = default;

    static Font Title();
    static Font Body();
    static Font Cjk();
    /// None when no font has this name.
    static Font Find(std::string_view name);

    /// Picks the regional forms of Chinese characters: "ja", "ko", "zh-TW" or anything else for simplified Chinese.
    static void SetLanguage(std::string_view code);
    /// Changes whenever a text may shape differently than before.
    static int Revision();

    std::string Name() const;
    bool HasFallback(Font other) const;
    /// Appends to the chain for every user of this font, unless it is already there.
    void AddFallback(Font other) const;
    /// The typeface that draws this character, or null when none of the chain does.
    Typeface* TypefaceFor(char32_t character) const;

    explicit operator bool() const { return family != nullptr; }
    bool operator==(const Font&) const = default;

private:
    explicit Font(FontFamily* family) : family(family) {}

    FontFamily* family = nullptr;
};

template <>
struct Codec<Font> {
    static Font Read(const Value& value);
    static Value Write(const Font& font);
};

} // namespace zorbel
