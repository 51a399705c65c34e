#pragma once

#include <string>
#include <string_view>

namespace zorbel {

/// The words of the local services' own screens (the store's sheet, the social network's and the game services') in
/// the device's language: a phone's own screens speak the phone's language, whatever language the game is in. Each
/// text is looked up by its English in content/config/ServiceWords.yaml; a language or a text missing there stays in
/// English, as a service shows what its operator did not translate.
class ServiceWords {
public:
    static std::string Get(std::string_view english);
};

} // namespace zorbel
