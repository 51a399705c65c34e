#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// A text with its tags taken out: `<br>`, `<color=#RRGGBB[AA]>`, `<size=48>`, `<size=80%>`, `<sprite=name>`, and
/// `<b>`, `<i>`, `<u>`, which change nothing. Anything else between angle brackets is shown as it is written.
struct RichText {
    /// A stretch of one look, from `start` to the start of the next span.
    struct Span {
        int start = 0;
        std::optional<Color> color;
        /// Relative to the label's size.
        float scale = 1;
        /// Set for the single placeholder character that stands for a picture.
        std::string sprite;
    };

    /// `fontSize` is what `<size=N>` is relative to, so that such spans shrink with the rest.
    static RichText Parse(std::string_view source, float fontSize);
    static RichText Plain(std::string_view source);

    std::string Utf8() const;

    std::u16string characters;
    std::vector<Span> spans;
};

} // namespace zorbel
