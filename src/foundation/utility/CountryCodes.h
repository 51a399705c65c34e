#pragma once

#include <map>
#include <string>

namespace zorbel::CountryCodes {

/// Three-letter country codes to two-letter ones.
extern const std::map<std::string, std::string, std::less<>> ISO3_TO_ISO2;

} // namespace zorbel::CountryCodes
