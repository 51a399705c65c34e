#pragma once

#include "gamedata/themes/CharacterTheme.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Skeleton;

/// A playable character in the gallery. Its figure is loaded from the resources the first time it is shown.
class CharacterThemeDisplayItem : public Component {
public:
    static constexpr const char* MODEL_FOLDER = "CharacterUI/Players/";

    CharacterTheme me = CharacterTheme::None;
    /// Hides itself while the character is locked.
    bool unlockedOnly = false;
    /// The figure; found or loaded when missing.
    MaybeRef<Skeleton> item;
    /// Where the figure's parent stands outside the theme screen, and in it.
    Vec3 positionUnlockUI{0}, scaleUnlockUI{1}, positionThemeUI{0}, scaleThemeUI{1};
    FIELDS(me, unlockedOnly, item, positionUnlockUI, scaleUnlockUI, positionThemeUI, scaleThemeUI)

    void Validate();
    void SetCharacterPositionAndScale(bool inThemeScreen);
    void Show(bool inThemeScreen);
    std::string GetName() const;
    /// 0 without a row in the unlock table.
    int GetMyUnlockLevel() const;
    std::string GetPath() const { return MODEL_FOLDER + std::string(EnumName(me)); }

private:
    void OnEnable() override;
};

} // namespace zorbel
