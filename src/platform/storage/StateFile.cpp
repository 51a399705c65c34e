#include "platform/storage/StateFile.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Paths.h"

namespace zorbel::StateFile {
namespace {

std::filesystem::path PathOf(std::string_view folder, std::string_view name) {
    return Paths::Data() / folder / fmt::format("{}.json", name);
}

} // namespace

bool Read(std::string_view name, const std::function<void(const Value&)>& take, std::string_view folder) {
    const auto text = Files::Read(PathOf(folder, name));
    if (!text)
        return false;
    try {
        take(Json::Parse(*text));
        return true;
    } catch (const DataError& error) {
        Log::Warning("{} is broken and starts afresh: {}", PathOf(folder, name).string(), error.what());
        return false;
    }
}

void Write(std::string_view name, const Value& state, std::string_view folder) {
    if (!Files::Write(PathOf(folder, name), Json::Write(state, {.indented = true})))
        Log::Warning("{} cannot be written", PathOf(folder, name).string());
}

} // namespace zorbel::StateFile
