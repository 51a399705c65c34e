// The markup of labels: <br>, <color>, <size>, <sprite> and the tags that change nothing.
#include "platform/text/RichText.h"
#include "Fuzzing.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    const std::string_view source = fuzzing::Text(data, size);
    for (const float fontSize : {48.0f, 0.0f}) {
        const RichText text = RichText::Parse(source, fontSize);
        int start = 0;
        for (const RichText::Span& span : text.spans) {
            // Spans follow one another and lie inside the text.
            if (span.start < start || span.start > static_cast<int>(text.characters.size()))
                std::abort();
            start = span.start;
        }
        (void)text.Utf8();
    }
    (void)RichText::Plain(source).Utf8();
    return 0;
}
