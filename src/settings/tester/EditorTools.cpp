#include "settings/tester/EditorTools.h"

#include "foundation/QelLog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <charconv>
#include <optional>
#include <string>

namespace zorbel {

COMPONENT(EditorSpawnSprites);
COMPONENT(FixAllYPosition);
COMPONENT(HideInEditor);
COMPONENT(EditoErrorCheck);
COMPONENT(EditorLoader);
COMPONENT(EditoValidateLevelDuplicates);
COMPONENT(Edito_MapSceneController);
COMPONENT(SpriteLoaderEditor);

namespace {

constexpr std::string_view WORLD_SPRITE = "WorldSprite";
constexpr int SORTING_ORDER = -2;
constexpr float SCALE = 1.23f;

/// The number after "WorldSprite", if the name is one of those.
std::optional<int> WorldSpriteNumber(std::string_view name) {
    if (!name.starts_with(WORLD_SPRITE))
        return std::nullopt;
    name.remove_prefix(WORLD_SPRITE.size());
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc() || end != name.data() + name.size() || name.empty())
        return std::nullopt;
    return number;
}

std::string Digits(std::string_view name) {
    std::string digits;
    for (const char c : name)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits.size() < 2 ? std::string(2 - digits.size(), '0') + digits : digits;
}

} // namespace

void EditorSpawnSprites::SpawnSprites() {
    QelLog::Info("--- MAP SPRITING -----");
    if (!parent)
        return;
    for (const auto& child : parent->Children()) {
        MaybeRef<Image> image;
        for (const auto& inner : child->Children()) {
            for (const auto& below : inner->Children())
                if ((image = below->GetComponent<Image>()))
                    break;
            if (image)
                break;
        }
        if (!image)
            continue;
        SceneObject& source = image->Owner();
        const auto sprite = SceneObject::Create(std::string(WORLD_SPRITE) + Digits(source.name));
        const auto renderer = sprite->AddComponent<SpriteRenderer>();
        renderer->sprite = image->sprite;
        renderer->sortingOrder = SORTING_ORDER;
        sprite->SetPosition(source.Position());
        sprite->SetLocalScale(Vec3(SCALE));
        if (CLEAN)
            Destroy(source);
        else
            image->SetEnabled(false);
    }
    if (CLEAN)
        Destroy(this);
}

void FixAllYPosition::SetY() {
    for (const auto& child : Owner().Children())
        if (const auto number = WorldSpriteNumber(child->name)) {
            Vec3 at = child->LocalPosition();
            at.y = static_cast<float>(*number - 1) * STEP + YSTART;
            child->SetLocalPosition(at);
            QelLog::Info("{} y = {}", child->name, at.y);
        }
    QelLog::Info("---- FixAllYPosition All position set-----");
}

void FixAllYPosition::SetSprites() {
    if (toSet.empty())
        return;
    for (const auto& child : Owner().Children())
        if (const auto number = WorldSpriteNumber(child->name))
            if (const auto renderer = child->GetComponent<SpriteRenderer>()) {
                const int count = static_cast<int>(toSet.size());
                renderer->sprite = toSet[((*number - 1) % count + count) % count];
                QelLog::Info("{} sprite = {}", child->name, renderer->sprite.Name());
            }
}

void HideInEditor::OnEnable() {
    if (const auto group = GetComponent<CanvasGroup>())
        group->alpha = 1;
}

void HideInEditor::OnDisable() {
    if (const auto group = GetComponent<CanvasGroup>())
        group->alpha = 1;
}

} // namespace zorbel
