#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"

#include <string>

namespace zorbel {

class Image;
class QelText;

/// One entry of the language list. A click switches the game to its language.
class LanguageButton : public QelButtonInteractable {
public:
    /// The labels of the normal and of the selected state, and the objects that each state shows.
    Ref<QelText> displayText;
    Ref<QelText> selectedText;
    Ref<SceneObject> normalBtnText;
    Ref<SceneObject> selectedtBtnText;
    Sprite btnNormalSprite;
    Sprite btnSelectedSprite;
    FIELDS(displayText, selectedText, normalBtnText, selectedtBtnText, btnNormalSprite, btnSelectedSprite)

    void Set(const std::string& nativeName, const std::string& code, bool rightToLeft, Action afterClick);
    void SetSelection(bool selected);
    void OnClick() override;

private:
    void OnEnable() override;
    bool IsCurrentLanguage() const;

    std::string value;
    Action onClose;
    Ref<Image> btnImage;
    bool isSet = false;
};

} // namespace zorbel
