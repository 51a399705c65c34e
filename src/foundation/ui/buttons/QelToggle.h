#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

class Image;
class Toggle;

/// Shows the state of a `Toggle` by a sprite or, without `valueImage`, by one of two objects.
class QelToggle : public Component {
public:
    Sprite on;
    Sprite off;
    MaybeRef<Image> valueImage;
    MaybeRef<zorbel::Toggle> myToggle;
    MaybeRef<SceneObject> onObj;
    MaybeRef<SceneObject> offObj;
    FIELDS(on, off, valueImage, myToggle, onObj, offObj)

    virtual void SetToggle(bool value);
    void Toggle();
    ACTIONS(SetToggle, Toggle)

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorbel
