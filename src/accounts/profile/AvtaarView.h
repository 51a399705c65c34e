#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

class AvtaarSelectionPopUp;
class Image;

/// One picture of the avatar chooser. Its own image is the coloured ground behind the picture.
class AvtaarView : public Component {
public:
    Ref<Image> Avtaar;
    int Id = 0;
    Color BG_Color{1, 1, 1, 1};
    Ref<SceneObject> Selection;
    MaybeRef<AvtaarSelectionPopUp> selectionPopUp;
    FIELDS(Avtaar, Id, BG_Color, Selection, selectionPopUp)

    void SetAvtaarImage(Sprite sprite, Color color, int id);
    void OnAvtaarClick();
    ACTIONS(OnAvtaarClick)
};

} // namespace zorbel
