#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class Image;
class QelText;

/// A level's button on the love tale's world: bronze, silver or gold by its stage, locked until the stage before is
/// complete, with a tick once won.
class LoveTaleLevel : public QelButtonInteractable {
public:
    /// 1 to 12.
    int levelNumber = 0;
    Ref<Image> bgSprite;
    Ref<QelText> levelText;
    Ref<SceneObject> tickMark, levelIcon;
    FIELDS(levelNumber, bgSprite, levelText, tickMark, levelIcon)

    void Setup(bool won, Sprite sprite, bool numberShown);
    void OnClick() override;
    /// Opens the level's play pop-up, or says why it cannot be played.
    void CheckAndPlayRequestedLevels();
};

} // namespace zorbel
