#include "platform/device/Regions.h"

#include "platform/core/Strings.h"

#include <unicode/locid.h>

namespace zorbel::Regions {
namespace {

std::string ThreeLettersOf(const char* twoLetters) {
    return icu::Locale("und", twoLetters).getISO3Country();
}

} // namespace

std::optional<std::string> ToThreeLetters(std::string_view twoLetters) {
    const std::string wanted = Strings::ToUpper(twoLetters);
    for (const char* const* region = icu::Locale::getISOCountries(); *region; ++region)
        if (wanted == *region)
            return ThreeLettersOf(*region);
    return std::nullopt;
}

std::optional<std::string> ToTwoLetters(std::string_view threeLetters) {
    const std::string wanted = Strings::ToUpper(threeLetters);
    for (const char* const* region = icu::Locale::getISOCountries(); *region; ++region)
        if (wanted == ThreeLettersOf(*region))
            return *region;
    return std::nullopt;
}

} // namespace zorbel::Regions
