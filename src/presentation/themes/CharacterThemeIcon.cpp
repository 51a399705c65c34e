/*
 * Chooses between an animated avatar and a still picture, on activation and again whenever
 * AvtaarSelectionPopUp announces a choice. The listener is added on activation and removed on
 * deactivation, so an inactive icon ignores choices and catches up when it is next enabled.
 */
#include "presentation/themes/CharacterThemeIcon.h"

#include "foundation/QelSetting.h"
#include "platform/animation/Skeleton.h"
#include "platform/ui/Image.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "presentation/themes/AvtaarSelectionPopUp.h"
#include "shell/SpriteLoader.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(CharacterThemeIcon);

void CharacterThemeIcon::OnCreate() {
    iconImg = GetComponent<Image>();
}

void CharacterThemeIcon::OnEnable() {
    // Without the user settings there is no id to look up. The listener is added all the same, so
    // a later choice can still fill the icon.
    if (QelSetting::HasUserSetting())
        UpdateCharacterIcon();
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.AddOnce(this, &CharacterThemeIcon::UpdateCharacterIcon);
}

void CharacterThemeIcon::OnDisable() {
    AvtaarSelectionPopUp::OnAvtaarIdUpdate.Remove(this, &CharacterThemeIcon::UpdateCharacterIcon);
}

void CharacterThemeIcon::UpdateCharacterIcon() {
    // Both kinds are hidden first, so the branches below only have to turn one on. If the animated
    // avatar is available but `animatedIcon` is not set, neither shows.
    if (iconImg)
        iconImg->SetEnabled(false);
    if (animatedIcon)
        animatedIcon->Owner().SetActive(false);
    const auto& setting = QelSetting::Instance()->userSetting;
    if (ZidivuvIrirManager::Instance()->IsAnimatedCharacterAvailbl()) {
        if (!animatedIcon)
            return;
        animatedIcon->Owner().SetActive(true);
        if (SkeletonDataLoader::HasInstance())
            SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(setting.AnimatedAvtaarId, animatedIcon);
    } else if (iconImg && SpriteLoader::HasInstance()) {
        iconImg->SetEnabled(true);
        iconImg->sprite = SpriteLoader::Instance()->GetAvtarFromId(setting.AvtaarId).Sprite;
    }
}

} // namespace zorbel
