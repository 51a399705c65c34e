#include "platform/services/CloudFolder.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

namespace zorbel::CloudFolder {
namespace {

std::filesystem::path PathOf(std::string_view name) {
    return Paths::Data() / "cloud" / fmt::format("{}.json", name);
}

} // namespace

bool Read(std::string_view name, const std::function<void(const Value&)>& take) {
    const auto text = Files::Read(PathOf(name));
    if (!text)
        return false;
    try {
        take(Json::Parse(*text));
        return true;
    } catch (const DataError& error) {
        Log::Warning("{} is broken and starts afresh: {}", PathOf(name).string(), error.what());
        return false;
    }
}

void Write(std::string_view name, const Value& state) {
    if (!Files::Write(PathOf(name), Json::Write(state, {.indented = true})))
        Log::Warning("{} cannot be written", PathOf(name).string());
}

} // namespace zorbel::CloudFolder
