#pragma once

#include <optional>
#include <string>
#include <string_view>

/// ISO 3166-1 country codes. Either function takes any letter case and answers in upper case.
namespace zorbel::Regions {

std::optional<std::string> ToThreeLetters(std::string_view twoLetters);
std::optional<std::string> ToTwoLetters(std::string_view threeLetters);

} // namespace zorbel::Regions
