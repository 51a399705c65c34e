#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Image;
enum class ThemeCode;

/// Dresses the scene transition for the season and hands it to `QelLoading`. Valentine's has an object of its own; the
/// other seasons share one and change its falling pieces.
class TransitionHandler : public Component {
public:
    Ref<SceneObject> allOtherLoadingObject;
    /// Its falling pieces.
    std::vector<Ref<Image>> allSprites;
    std::string regularSpriteName;
    std::vector<std::string> halloweenNames, easterNames;
    /// The template of Valentine's transition.
    std::string valenTinesNames;
    FIELDS(allOtherLoadingObject, allSprites, regularSpriteName, halloweenNames, easterNames, valenTinesNames)

    void UpdateLoading();

private:
    void OnStart() override;

    Ref<SceneObject> ValentinesObject();
    void DressPieces(ThemeCode season);

    Sprite regularFlakes;
    std::vector<Sprite> pumpkins, easterEggs;
    Ref<SceneObject> valGo, currentLoadingObject;
    /// The season last applied.
    std::optional<ThemeCode> themeCode;
};

} // namespace zorbel
