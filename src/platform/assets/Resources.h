#pragma once

#include "platform/core/Fields.h"
#include "platform/scene/SceneObject.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorbel {

/// Content by its path, without an extension, from whichever bundle has it. What is missing answers none.
namespace Resources {

/// The template `content/templates/<bundle>/<path>.yaml`; "bundle:path" looks in one bundle only. It is loaded once,
/// belongs to no scene and never runs, but can be read and changed before `Instantiate` copies it.
Ref<SceneObject> LoadTemplate(std::string_view path);
/// That component of the template's root.
template <class T>
Ref<T> LoadTemplate(std::string_view path) {
    const auto root = LoadTemplate(path);
    return root ? root->GetComponent<T>() : nullptr;
}

/// The file `content/data/<path>` ending in .txt, .csv or .json, or one that a content step made.
std::optional<std::string> LoadText(std::string_view path);

/// The file `content/data/<path>.yaml`, or `content/<path>.yaml` in a folder such as `rigs`.
std::optional<Value> LoadDocument(std::string_view path);
/// The same, as a record with `FIELDS`. Throws `DataError` if it does not fit.
template <class T>
std::optional<T> LoadRecord(std::string_view path) {
    const auto document = LoadDocument(path);
    const StrictReading strict;
    return document ? std::optional<T>(FromValue<T>(*document)) : std::nullopt;
}

} // namespace Resources

/// One folder of `content/templates/`. Opening it reads nothing yet, so it needs no asynchronous form.
class AssetBundle {
public:
    /// None if there is no such bundle.
    static std::optional<AssetBundle> Open(std::string_view name);

    const std::string& Name() const { return name; }
    Ref<SceneObject> LoadTemplate(std::string_view path) const;
    std::vector<std::string> TemplatePaths() const;

private:
    explicit AssetBundle(std::string name) : name(std::move(name)) {}

    std::string name;
};

} // namespace zorbel
