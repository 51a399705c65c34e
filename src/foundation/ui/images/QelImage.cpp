/*
 * Passes a sprite to and from the UI image or sprite renderer on the same object, looked up at
 * each call.
 */
#include "foundation/ui/images/QelImage.h"

#include "foundation/QelLog.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(QelImage);

void QelImage::OnCreate() {
    if (GetComponent<Image>() || GetComponent<SpriteRenderer>())
        return;
    QelLog::Error("{}  must have image or sprite", Owner().name);
    SetEnabled(false);
}

void QelImage::Set(const Sprite& sprite) {
    if (const auto image = GetComponent<Image>())
        image->sprite = sprite;
    if (const auto renderer = GetComponent<SpriteRenderer>())
        renderer->sprite = sprite;
}

// If both are there, the image's sprite is given; `Set` writes the same one to both.
Sprite QelImage::Get() const {
    if (const auto image = GetComponent<Image>())
        return image->sprite;
    const auto renderer = GetComponent<SpriteRenderer>();
    return renderer ? renderer->sprite : Sprite();
}

} // namespace zorbel
