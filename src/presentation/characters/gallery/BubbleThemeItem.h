#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

class Image;
class SpriteRenderer;

/// A bubble's picture that would take the look of the chosen theme. No theme has bubbles of its own, so the lookups
/// give nothing and the picture stays as it is.
class BubbleThemeItem : public Component {
public:
    static Sprite GetSprite(const Sprite& current);
    static Sprite GetBabyBirdThemeSprite(const Sprite& current);

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    MaybeRef<Image> img;
    MaybeRef<SpriteRenderer> sr;
};

} // namespace zorbel
