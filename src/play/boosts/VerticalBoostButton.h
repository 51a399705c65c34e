#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class Image;
class TweenSize;

/// Opens and shuts a drawer of boost buttons. The board takes no touches while it is open.
class VerticalBoostButton : public QelButtonInteractable {
public:
    Ref<TweenSize> myTweener;
    Ref<SceneObject> closeButton;
    Ref<Image> icon;
    Sprite open, close;
    FIELDS(myTweener, closeButton, icon, open, close)

    bool IsVisible() const;
    /// Brings touch, the close button and the icon in line with the drawer.
    void Check();
    void OnClick() override;

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace zorbel
