#pragma once

#include "platform/core/Value.h"
#include "platform/scene/SceneObject.h"

#include <string>
#include <vector>

namespace zorbel {

/// Makes objects from an expanded description, which must outlive it. It builds the whole tree first and reads the
/// components' fields afterwards, so that they can name any object. Each mistake is logged and building goes on, so
/// an author sees them all at once.
class TemplateBuilder {
public:
    Ref<SceneObject> BuildTemplate(const Value& description, std::string name);
    /// The new roots are not active yet.
    void BuildScene(const Value& description, Scene& scene);
    void ReadFields();

private:
    struct Unread {
        Component* component;
        const Value::Member* description;
    };

    SceneObject& BuildObject(const Value& description, std::string name, SceneObject* parent, Scene& scene);
    void BuildChildren(const Value& description, SceneObject* parent, Scene& scene);
    void AddComponent(SceneObject& object, const Value::Member& description);

    std::vector<Unread> unread;
};

} // namespace zorbel
