/*
 * Loads templates, texts and documents by paths without an extension. Templates are cached by the
 * path asked for and by the file found, while texts and documents are read anew on each call. An
 * AssetBundle puts its name before a path and uses the same template loader.
 */
#include "platform/assets/Resources.h"

#include "platform/assets/Content.h"
#include "platform/assets/Document.h"
#include "platform/assets/TemplateBuilder.h"
#include "platform/assets/TemplateSource.h"

#include <fmt/format.h>

#include <map>

namespace zorbel {

namespace fs = std::filesystem;

Ref<SceneObject> Resources::LoadTemplate(std::string_view path) {
    // One template may be asked for with and without its bundle.
    static std::map<std::string, Ref<SceneObject>, std::less<>> byPath;
    static std::map<fs::path, Ref<SceneObject>> byFile;
    if (const auto known = byPath.find(path); known != byPath.end() && known->second)
        return known->second;

    const auto file = FindTemplateFile(path);
    if (!file)
        return nullptr;
    // "menu" and "resources:menu" can lead to one file and then share its object. The reference
    // stays valid if reading fields loads more templates, since map nodes do not move.
    Ref<SceneObject>& root = byFile[*file];
    if (!root) {
        const Value description = ExpandTemplate(ReadDocument(*file));
        // It is known before its fields are read, since those may lead back to it.
        TemplateBuilder builder;
        root = builder.BuildTemplate(description, file->stem());
        builder.ReadFields();
    }
    return byPath[std::string(path)] = root;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // Each extension is tried in all bundles before the next, so a .txt in a later bundle wins
    // over a .csv in the first.
    for (const char* extension : {".txt", ".csv", ".json"})
        if (const auto file = Content::Find(fmt::format("{}{}", path, extension)))
            return Content::ReadFile(*file);
    return std::nullopt;
}

std::optional<Value> Resources::LoadDocument(std::string_view path) {
    const auto file = Content::Find(fmt::format("{}.doc", path));
    return file ? std::optional(ReadDocument(*file)) : std::nullopt;
}

std::optional<AssetBundle> AssetBundle::Open(std::string_view name) {
    const bool exists = std::ranges::find(Content::Bundles(), name) != Content::Bundles().end();
    return exists ? std::optional(AssetBundle(std::string(name))) : std::nullopt;
}

Ref<SceneObject> AssetBundle::LoadTemplate(std::string_view path) const {
    return Resources::LoadTemplate(fmt::format("{}:{}", name, path));
}

std::vector<std::string> AssetBundle::TemplatePaths() const {
    const fs::path folder = Content::Root() / name / "templates";
    std::vector<std::string> paths;
    std::error_code missing;
    // A missing folder yields no entries and so an empty list. The file "ui/menu.doc" in the
    // folder is listed as "ui/menu".
    for (const auto& entry : fs::recursive_directory_iterator(folder, missing))
        if (entry.path().extension() == ".doc")
            paths.push_back(entry.path().lexically_relative(folder).replace_extension());
    std::ranges::sort(paths);
    return paths;
}

} // namespace zorbel
