/*
 * Copies sprites between components every frame: from image to image, and from sprite renderer to
 * UI image.
 */
#include "foundation/ui/images/DuplicateImage.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(DuplicateImage);
COMPONENT(LegacyImageToSprite);

void DuplicateImage::OnEnable() {
    Set();
}

void DuplicateImage::Set() {
    if (!selfImage)
        selfImage = GetComponent<Image>();
    if (!referenceImage)
        return;
    // Copied even when empty, which clears an override left from before; only then does the plain
    // sprite count.
    selfImage->overrideSprite = referenceImage->overrideSprite;
    if (!referenceImage->overrideSprite)
        selfImage->sprite = referenceImage->sprite;
}

void DuplicateImage::UpdateReferenceImage(Ref<SceneObject> object) {
    referenceImage = object->GetComponent<Image>();
}

void LegacyImageToSprite::OnStart() {
    // The renderer no longer draws, but its sprite is still read in `OnAfterFrame`.
    GetComponent<SpriteRenderer>()->SetEnabled(false);
}

void LegacyImageToSprite::OnAfterFrame() {
    const auto image = GetComponent<Image>();
    image->sprite = GetComponent<SpriteRenderer>()->sprite;
    image->SetEnabled(static_cast<bool>(image->sprite));
}

} // namespace zorbel
