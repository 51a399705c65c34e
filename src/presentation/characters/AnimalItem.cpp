/*
 * Decides at each activation whether an animal may show, and gives an image its icon.
 */
#include "presentation/characters/AnimalItem.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "gamedata/Extensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(AnimalItem);

std::string AnimalItem::GetName() const {
    return Extensions::GetName(me);
}

void AnimalItem::OnCreate() {
    if (me == Animals::None)
        QelLog::Error("{} is wrong. ", Owner().name);
}

void AnimalItem::OnEnable() {
    // A missing manager or missing settings hide nothing, so the object stays visible without
    // them.
    const bool locked = unlockedOnly && UnlockManager::HasInstance() && !UnlockManager::IsUnlocked(me);
    const bool unwanted =
        respectAnimalSetting && QelSetting::HasInstance() && !QelSetting::Instance()->userSetting.animalOn;
    // There is no return here: a hidden object still gets its icon.
    if (locked || unwanted)
        Owner().SetActive(false);
    if (const auto image = GetComponent<Image>(); image && SpriteLoader::HasInstance())
        image->sprite = SpriteLoader::Instance()->GetAnimalIcon(me);
}

} // namespace zorbel
