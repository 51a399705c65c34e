/*
 * Keeps one map of texts in memory: Load fills it from disk, and Get and Set touch only the map,
 * so a Get before Load finds only what Set has put there.
 */
#include "platform/storage/SettingsFile.h"

#include "platform/core/Fields.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

#include <map>

namespace zorbel::SettingsFile {
namespace {

// The transparent comparison lets Get search by string_view without building a string.
std::map<std::string, std::string, std::less<>> settings;

} // namespace

std::filesystem::path Path() {
    return Paths::Config() / "settings.json";
}

void Load() {
    if (!Files::Exists(Path()))
        return;
    try {
        const auto text = Files::Read(Path());
        // Thrown here so that an unreadable file ends in the same warning as a malformed one.
        if (!text)
            throw DataError("it cannot be read");
        FromValue(Json::Parse(*text), settings);
    } catch (const DataError& error) {
        Log::Warning("The settings file {} is broken ({}), so the game starts without it and leaves it as it is. Mend "
                     "it or delete it.",
                     Path().string(), error.what());
    }
}

std::string Get(std::string_view name, std::string_view fallback) {
    const auto found = settings.find(name);
    // A setting present but empty is answered as empty, not with the fallback.
    return found == settings.end() ? std::string(fallback) : found->second;
}

void Set(std::string_view name, std::string_view text) {
    settings[std::string(name)] = text;
}

} // namespace zorbel::SettingsFile
