#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Image;
class Skeleton;

/// The player's avatar wherever a screen shows it: the animated one while the pass grants it, else the picture.
class CharacterThemeIcon : public Component {
public:
    MaybeRef<Skeleton> animatedIcon;
    FIELDS(animatedIcon)

    void UpdateCharacterIcon();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    MaybeRef<Image> iconImg;
};

} // namespace zorbel
