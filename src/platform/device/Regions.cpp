#include "platform/device/Regions.h"

#include "platform/core/Strings.h"

#include <unicode/locid.h>

#include <map>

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
    // A locale is made to find each region's three letters, which takes long enough to show when a leaderboard of
    // flags is built, so they are found once.
    static const std::map<std::string, std::string, std::less<>> twoByThree = [] {
        std::map<std::string, std::string, std::less<>> regions;
        for (const char* const* region = icu::Locale::getISOCountries(); *region; ++region)
            regions.try_emplace(ThreeLettersOf(*region), *region);
        return regions;
    }();
    const auto found = twoByThree.find(Strings::ToUpper(threeLetters));
    return found == twoByThree.end() ? std::nullopt : std::optional(found->second);
}

} // namespace zorbel::Regions
