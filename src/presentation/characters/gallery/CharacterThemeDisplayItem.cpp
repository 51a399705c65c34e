/*
 * Puts one gallery character's figure on show, placed for either the theme screen or the unlock
 * view. Validate supplies the figure, from the children or else from a loaded template, and both
 * activation and placement go through it, so whichever comes first does the loading. Show places
 * the figure before it reveals the object, through the object's tween if it has one.
 */
#include "presentation/characters/gallery/CharacterThemeDisplayItem.h"

#include "foundation/ui/tweens/TweenMeNonUI.h"
#include "gamedata/Extensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"

namespace zorbel {

COMPONENT(CharacterThemeDisplayItem);

void CharacterThemeDisplayItem::OnEnable() {
    // Tested before Validate, so activating a hidden locked character loads no figure.
    if (unlockedOnly && !AppConfig::TEST && !UnlockManager::IsUnlocked(me)) {
        Owner().SetActive(false);
        return;
    }
    Validate();
}

void CharacterThemeDisplayItem::Validate() {
    if (item)
        return;
    item = GetComponentInChildren<Skeleton>();
    if (item)
        return;
    // Loaded once: later showings reuse the figure.
    if (const auto model = Resources::LoadTemplate(GetPath())) {
        const auto made = Instantiate(model, Owner());
        item = made->GetComponentInChildren<Skeleton>(Search::All);
    }
}

void CharacterThemeDisplayItem::SetCharacterPositionAndScale(bool inThemeScreen) {
    Validate();
    if (!item)
        return;
    // The figure's parent is moved and scaled, so the figure's own local placement stays as it
    // was.
    const auto holder = item->Owner().Parent();
    holder->SetLocalPosition(inThemeScreen ? positionThemeUI : positionUnlockUI);
    holder->SetLocalScale(inThemeScreen ? scaleThemeUI : scaleUnlockUI);
}

void CharacterThemeDisplayItem::Show(bool inThemeScreen) {
    SetCharacterPositionAndScale(inThemeScreen);
    if (const auto tween = GetComponent<TweenMeNonUI>())
        tween->Show();
    else
        Owner().SetActive(true);
}

std::string CharacterThemeDisplayItem::GetName() const {
    return Extensions::GetName(me);
}

int CharacterThemeDisplayItem::GetMyUnlockLevel() const {
    return UnlockManager::characterThemeUnlockMap.LevelOf(me).value_or(0);
}

} // namespace zorbel
