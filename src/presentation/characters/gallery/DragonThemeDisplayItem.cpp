/*
 * Shows one gallery enemy, or hides it while it is locked, and supplies its display name.
 * Activation decides between loading the figure and hiding the object, and then sets the lock
 * object to match the lock state. The figure comes from the children or else from a loaded
 * template.
 */
#include "presentation/characters/gallery/DragonThemeDisplayItem.h"

#include "gamedata/config/AppConfig.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"

namespace zorbel {

COMPONENT(DragonThemeDisplayItem);

void DragonThemeDisplayItem::OnEnable() {
    // Kept apart from the choice below: under TEST a locked enemy gets its figure and still shows
    // its lock object.
    const bool locked = !UnlockManager::IsUnlocked(me);
    if (AppConfig::TEST || !unlockedOnly || !locked)
        Validate();
    else
        Owner().SetActive(false);
    if (lockOnlyObj)
        lockOnlyObj->SetActive(locked);
}

void DragonThemeDisplayItem::Validate() {
    if (item || validated)
        return;
    // Set before the search, so a figure that cannot be found or loaded is not tried again at
    // later activations.
    validated = true;
    item = GetComponentInChildren<Skeleton>();
    if (item)
        return;
    if (const auto model = Resources::LoadTemplate(GetPath())) {
        const auto made = Instantiate(model, Owner());
        // Only the copy's top object is searched, so the template needs its Skeleton there.
        item = made->GetComponent<Skeleton>();
    }
}

std::string DragonThemeDisplayItem::GetName(EnemyTheme enemy) {
    switch (enemy) {
    case EnemyTheme::Minion_First: return TextStrings::Get(TextId::ID_MINION1);
    case EnemyTheme::Minion_Second: return TextStrings::Get(TextId::ID_MINION2);
    case EnemyTheme::Minion_Third: return TextStrings::Get(TextId::ID_MINION3);
    case EnemyTheme::MiniBoss: return TextStrings::Get(TextId::ID_MINI_BOSS);
    case EnemyTheme::Boss: return TextStrings::Get(TextId::ID_DRAGON_BOSS);
    case EnemyTheme::Random: return TextStrings::Get(TextId::ID_RANDOM);
    default: return {};
    }
}

} // namespace zorbel
