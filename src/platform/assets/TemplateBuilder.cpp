/*
 * Turns an expanded description into scene objects in two passes. The first walks the tree:
 * BuildObject reads an object's own properties, places it, creates its components and goes on to
 * its children, while AddComponent queues each component with its description. The second,
 * ReadFields, is started by the builder's user once the tree stands, and fills the queued
 * components. A DataError is mostly caught around one small piece of work and logged, so the rest
 * is still built.
 */
#include "platform/assets/TemplateBuilder.h"

#include "platform/assets/TemplateSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/RectTransform.h"

namespace zorbel {
namespace {

struct NamedAnchor {
    std::string_view name;
    Vec2 min, max;
};

// Corners are fractions of the parent, with y going up. Equal corners make a point; where they
// differ, the rect stretches along that axis, so "top-edge" spans x from 0 to 1 at y 1.
const NamedAnchor ANCHORS[] = {
    {"center", {.5f, .5f}, {.5f, .5f}}, {"top", {.5f, 1}, {.5f, 1}},     {"bottom", {.5f, 0}, {.5f, 0}},
    {"left", {0, .5f}, {0, .5f}},       {"right", {1, .5f}, {1, .5f}},   {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},      {"bottom-left", {0, 0}, {0, 0}}, {"bottom-right", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},           {"top-edge", {0, 1}, {1, 1}},    {"bottom-edge", {0, 0}, {1, 0}},
    {"left-edge", {0, 0}, {0, 1}},      {"right-edge", {1, 0}, {1, 1}},  {"across", {0, .5f}, {1, .5f}},
    {"upright", {.5f, 0}, {.5f, 1}},
};

NamedAnchor ReadAnchor(const Value& value) {
    if (value.IsText()) {
        const auto* named = std::ranges::find(ANCHORS, value.AsText(), &NamedAnchor::name);
        if (named == std::end(ANCHORS))
            throw DataError(value, fmt::format("there is no anchor or pivot \"{}\"", value.AsText()));
        return *named;
    }
    // Two numbers are one point for both corners. Four are min x, min y, max x and max y, so [0,
    // .5, 1, .5] means the same as "across".
    if (value.AsArray().size() == 2)
        return {{}, FromValue<Vec2>(value), FromValue<Vec2>(value)};
    const auto corners = FromValue<Vec4>(value);
    return {{}, {corners.x, corners.y}, {corners.z, corners.w}};
}

// Two numbers leave z at 1, so [2, 3] gives (2, 3, 1). Anything else, such as the default 1, is
// read as a Vec3.
Vec3 ReadScale(const Value& value) {
    return value.IsArray() && value.AsArray().size() == 2 ? Vec3(FromValue<Vec2>(value), 1) : FromValue<Vec3>(value);
}

/// The lower-case keys of an object.
struct Properties {
    std::optional<std::string> name;
    std::string tag;
    std::optional<Layer> layer;
    bool active = true, first = false;
    Vec3 at{0}, rotation{0};
    float angle = 0;
    // These stay raw values because each has several forms, which ReadScale and ReadAnchor tell
    // apart later.
    Value scale = 1, anchor, pivot;
    std::optional<bool> rect;
    std::optional<Vec2> size;
    std::optional<Vec4> inset;
    FIELDS(name, tag, layer, active, first, at, rotation, angle, scale, anchor, pivot, rect, size, inset)

    bool AsksForRect() const { return size || inset || !anchor.IsNull() || !pivot.IsNull(); }
};

// The work ends at its first DataError, so a caller should wrap the smallest piece that may be
// skipped. Other exceptions pass through.
template <class Work>
void LogMistakes(Work work) {
    try {
        work();
    } catch (const DataError& mistake) {
        Log::Error("{}", mistake.what());
    }
}

Properties ReadProperties(const Value& description) {
    const StrictReading strict;
    Properties properties;
    const FieldList fields = FieldsOf(properties);
    // Each member is read under its own guard, so a bad one does not stop those after it.
    for (const auto& [key, value] : description.AsObject())
        if (!IsChildKey(key) && !IsComponentKey(key))
            LogMistakes([&] { fields.ReadMember(key, value); });
    return properties;
}

void PlaceRect(RectTransform& rect, const Properties& properties) {
    constexpr float DEFAULT_SIDE = 100;
    // A given anchor wins. Without one, an inset implies stretching over the whole parent, and
    // anything else is centred.
    const NamedAnchor anchor = ReadAnchor(!properties.anchor.IsNull() ? properties.anchor
                                          : properties.inset          ? Value("fill")
                                                                      : Value("center"));
    rect.SetAnchors(anchor.min, anchor.max);
    // A pivot is a single point, so only the min corner counts: "top" gives (.5, 1).
    if (!properties.pivot.IsNull())
        rect.SetPivot(ReadAnchor(properties.pivot).min);

    if (const auto inset = properties.inset) {
        // The inset is left, top, right, bottom, and the upper offsets point inwards when
        // negative: [10, 20, 30, 40] gives (10, 40) and (-30, -20).
        rect.SetOffsets({inset->x, inset->w}, {-inset->z, -inset->y});
        // The offsets already determine a position, so `at` shifts it instead of replacing it.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(properties.at));
    } else {
        // The size is relative to the span of the anchors. By default an axis with equal anchors
        // gets 100 and a stretched one gets 0, so "top-edge" gives (0, 100).
        rect.SetSizeDelta(properties.size.value_or(DEFAULT_SIDE * Vec2(glm::equal(anchor.min, anchor.max))));
        rect.SetAnchoredPosition(properties.at);
    }
}

void Place(SceneObject& object, const Properties& properties) {
    object.SetLocalPosition(properties.at);
    object.SetLocalEuler(properties.rotation + Vec3(0, 0, properties.angle));
    object.SetLocalScale(ReadScale(properties.scale));
    // An explicit `rect` decides. Otherwise an object gets one if a property needs it or its
    // parent has one.
    if (properties.rect.value_or(properties.AsksForRect() || (object.Parent() && object.Parent()->Rect())))
        PlaceRect(object.EnsureRect(), properties);
    if (properties.first)
        object.SetAsFirstSibling();
}

std::string WithoutNumber(const std::string& key) {
    // The suffix lets one map hold several keys of the same name: "Image#2" becomes "Image".
    // Without a '#', the whole key is kept.
    return key.substr(0, key.find('#'));
}

void ReadComponent(Component& component, const std::string& key, const Value& description) {
    const LinkScope scope(component.Owner());
    const FieldList fields = ComponentType::FieldsOf(component);
    const auto report = [&](const DataError& mistake) { Log::Error("{}", mistake.Within(key, description).what()); };

    for (const auto& [name, value] : description.AsObject()) {
        try {
            // AddComponent has already used `enabled`, so it is read here only if the component
            // has a field of that name.
            if (name != "enabled" || fields.Find(name))
                fields.ReadMember(name, value);
        } catch (const DataError& mistake) {
            report(mistake);
        }
    }
    // Looks for required fields that were left out or given as null. One that was given but failed
    // to read has been reported above and is not reported again.
    for (const Field& field : fields.All()) {
        const Value* given = description.Find(field.name);
        if ((!given || given->IsNull()) && field.type->isMissing(field.address))
            report(DataError(fmt::format("{} must be filled (on {})", field.name, component.Owner().Path())));
    }
}

} // namespace

Ref<SceneObject> TemplateBuilder::BuildTemplate(const Value& description, std::string name) {
    return BuildObject(description, std::move(name), nullptr, Lifecycle::Shelf());
}

void TemplateBuilder::BuildScene(const Value& description, Scene& scene) {
    for (const auto& [key, value] : description.AsObject())
        if (!IsChildKey(key))
            Log::Error("{}", DataError(value, key + ": a scene has only children").what());
    BuildChildren(description, nullptr, scene);
}

SceneObject& TemplateBuilder::BuildObject(const Value& description, std::string name, SceneObject* parent,
                                          Scene& scene) {
    const Properties properties = ReadProperties(description);
    SceneObject& object = Lifecycle::NewObject(properties.name.value_or(name), parent, scene, properties.active);
    object.tag = properties.tag;
    object.layer = properties.layer.value_or(object.layer);
    // A mistake here skips the rest of the placement, but the object still gets its components and
    // children.
    LogMistakes([&] { Place(object, properties); });

    // `member` has to be a reference into the description, because AddComponent keeps its address
    // until ReadFields.
    for (const auto& member : description.AsObject())
        if (IsComponentKey(member.first) && !IsRemoval(member.second))
            LogMistakes([&] { AddComponent(object, member); });
    BuildChildren(description, &object, scene);
    return object;
}

void TemplateBuilder::BuildChildren(const Value& description, SceneObject* parent, Scene& scene) {
    // The leading slash and any number are cut from the name, so "/Button#2" makes an object
    // called "Button".
    for (const auto& [key, child] : description.AsObject())
        if (IsChildKey(key) && !IsRemoval(child))
            BuildObject(child, WithoutNumber(key.substr(1)), parent, scene);
}

void TemplateBuilder::AddComponent(SceneObject& object, const Value::Member& description) {
    const auto& [key, fields] = description;
    const ComponentType* type = ComponentType::Find(WithoutNumber(key));
    if (!type || !type->create)
        throw DataError(fields, fmt::format("there is no component \"{}\"", key));
    if (!fields.IsObject())
        throw DataError(fields, key + ": expected a map of fields");

    // Read ahead of the other fields because Adopt needs it now, while those wait for ReadFields.
    const Value* enabled = fields.Find("enabled");
    const bool isEnabled = !enabled || enabled->AsBool();
    unread.push_back({&Lifecycle::Adopt(object, std::unique_ptr<Component>(type->create()), isEnabled), &description});
}

void TemplateBuilder::ReadFields() {
    const StrictReading strict;
    // The queue is emptied before the loop, so a second call does not read the same components
    // again. They are read in the order they were created, an object's own before those of its
    // children.
    for (const auto& [component, description] : std::exchange(unread, {}))
        ReadComponent(*component, description->first, description->second);
}

} // namespace zorbel
