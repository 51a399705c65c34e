#include "platform/services/ServiceWords.h"

#include "platform/assets/Resources.h"
#include "platform/core/Fields.h"
#include "platform/device/Device.h"

#include <map>

namespace zorbel {
namespace {

constexpr const char* CATALOGUE = "config/ServiceWords";

/// For each language by its two letters, the words of each English text.
struct Catalogue {
    std::map<std::string, std::map<std::string, std::string, std::less<>>> languages;
    FIELDS(languages)
};

const Catalogue& Words() {
    static const Catalogue catalogue = Resources::LoadRecord<Catalogue>(CATALOGUE).value_or(Catalogue());
    return catalogue;
}

} // namespace

std::string ServiceWords::Get(std::string_view english) {
    const auto& languages = Words().languages;
    std::string code = Device::LanguageCode();
    // Norwegian devices may name the language, or its written form.
    if (code == "no" || code == "nn")
        code = "nb";
    if (const auto language = languages.find(code); language != languages.end())
        if (const auto words = language->second.find(english); words != language->second.end())
            return words->second;
    return std::string(english);
}

} // namespace zorbel
