/*
 * Switches the icon's visuals by one readiness flag, set on enabling and compared with the play
 * gift timer in each frame.
 */
#include "rewards/localgift/LocalGiftItem.h"

#include "gamedata/config/AppConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/IdleMotion.h"
#include "platform/ui/Image.h"
#include "rewards/localgift/PlayGiftManager.h"

namespace zorbel {

COMPONENT(LocalGiftItem);

void LocalGiftItem::OnEnable() {
    if (!GlobalData::IsNeverlandActive()) {
        Owner().SetActive(false);
        return;
    }
    Refresh();
}

void LocalGiftItem::Refresh() {
    // The test setting skips both the level and the timer; otherwise both must be met, so a timer
    // that has run out below the unlock level leaves the fallback icon showing.
    isGiftReady = AppConfig::TEST || (UnlockManager::MaxLevelUnlocked() >= UnlockManager::LocalGiftUnlockLevel &&
                                      PlayGiftManager::Instance()->IsAvailable());
    image->SetEnabled(isGiftReady);
    if (animation)
        animation->SetEnabled(isGiftReady);
    if (fallbackIcon)
        fallbackIcon->SetEnabled(!isGiftReady);
}

void LocalGiftItem::OnFrame() {
    if (isGiftReady != PlayGiftManager::Instance()->IsAvailable())
        Refresh();
}

} // namespace zorbel
