/*
 * Switches scene objects and boost pictures according to the state of the game.
 * InfiniteBoostButton follows its timer through QelUpdate, while BoosterInfoUI and BoostItem look
 * at the unlock state just in OnEnable, so a boost unlocked in between shows up at the next
 * enabling.
 */
#include "play/boosts/BoostDisplays.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/ui/Image.h"
#include "shell/SpriteLoader.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(InfiniteBoostButton);
COMPONENT(BoosterInfoUI);
COMPONENT(BoostItem);

void InfiniteBoostButton::QelUpdate() {
    const TimeSpan left = BoostManager::Instance()->GetTimeRemainingForInfiniteBoost(myBoost);
    const bool running = ZidivuvIrirManager::Instance()->IsEventLive() && left >= TimeSpan();
    mObj->SetActive(running);
    if (running)
        boostTimeLeft->Set(QelExtensions::ToQelString(left));
}

void BoosterInfoUI::OnEnable() {
    const bool unlocked = UnlockManager::IsUnlocked(myBoost);
    for (const auto& object : enableWithBoost)
        object->SetActive(unlocked);
    for (const auto& object : disableWithBoost)
        object->SetActive(!unlocked);
}

void BoostItem::OnEnable() {
    // With AppConfig::TEST set, locked boosts stay in the list. The item switches itself off here,
    // so something else must activate it before the unlock state is looked at again.
    if (!AppConfig::TEST && unlockedOnly && !UnlockManager::IsUnlocked(me))
        Owner().SetActive(false);
    if (setMyIcon)
        GetComponent<Image>()->sprite = SpriteLoader::Instance()->GetBoostIconSprite(me);
}

} // namespace zorbel
