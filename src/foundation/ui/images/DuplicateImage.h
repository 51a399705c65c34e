#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Image;

/// Mirrors the sprite of another image.
class DuplicateImage : public Component {
public:
    MaybeRef<Image> referenceImage;
    MaybeRef<Image> selfImage;
    FIELDS(referenceImage, selfImage)

    void Set();
    void UpdateReferenceImage(Ref<SceneObject> object);

private:
    void OnEnable() override;
    void OnFrame() override { Set(); }
};

/// Shows in a UI image whatever sprite the sprite renderer beside it is given.
class LegacyImageToSprite : public Component {
private:
    void OnStart() override;
    void OnAfterFrame() override;
};

} // namespace zorbel
