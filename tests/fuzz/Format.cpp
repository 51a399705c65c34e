// Format strings: the first byte picks a culture, the text up to the first zero byte is a value's format ("00", "0.##",
// "n0", "D4", a date's) and the rest is a composite pattern ("{0}", "{1:00}", "{2,5:n0}").
#include "platform/core/Format.h"
#include "Fuzzing.h"

#include <array>
#include <cmath>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorbel;
    static const std::array<Culture, 6> CULTURES{Culture::Invariant(), Culture::Of("en_US"), Culture::Of("fr_FR"),
                                                 Culture::Of("de_DE"), Culture::Of("ru_RU"), Culture::Of("hi_IN")};
    // Without a first byte there is no culture to pick, and size - 1 below would wrap around.
    if (size == 0)
        return 0;
    // The remainder maps any byte to a culture: 2 and 8 both pick fr_FR.
    const Culture& culture = CULTURES[data[0] % CULTURES.size()];
    const std::string_view rest = fuzzing::Text(data + 1, size - 1);
    const std::size_t end = rest.find('\0');
    const std::string_view format = rest.substr(0, end);
    // The bytes 2, "n0", 0, "{0}" give fr_FR, the format "n0" and the pattern "{0}". Without a
    // zero byte, end + 1 would wrap to 0 and repeat the format as the pattern, so the pattern is
    // left empty.
    const std::string_view pattern = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);

    // The values include the ends of the integer ranges, NaN and infinity.
    const FormatArgument values[] = {
        0,
        -1234567,
        std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::uint64_t>::max(),
        2.5,
        -0.005f,
        1e300,
        std::numeric_limits<double>::quiet_NaN(),
        -std::numeric_limits<float>::infinity(),
        true,
        "Zorbel",
        DateTime(2026, 12, 28, 19, 5, 7, DateTimeKind::Utc),
        TimeSpan(1, 2, 3, 4),
    };
    // Each value meets the same format, fitting or not, such as a date's format applied to a bool.
    for (const FormatArgument& value : values)
        (void)value.ToString(format, culture);
    (void)FormatList(culture, pattern, {values[0], values[2], values[4], values[6], values[10], values[11]});

    (void)ParseInt(format);
    (void)ParseLong(format);
    (void)ParseFloat(format, culture);
    (void)ParseDouble(format, culture);
    (void)ParseBool(format);
    (void)DateTime::TryParse(format);
    (void)TimeSpan::TryParse(format);
    return 0;
}
