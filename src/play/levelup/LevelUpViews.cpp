/*
 * Two small views that settle their content each time they are enabled: one picks the product to
 * sell, the other fills in its icon or hides itself.
 */
#include "play/levelup/LevelUpViews.h"

#include "foundation/QelLog.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/ui/Image.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/SpriteLoader.h"
#include "store/billing/BillingManager.h"

namespace zorbel {

COMPONENT(LevelUpShop);
COMPONENT(LevelUpInContinueUI);

namespace {

constexpr int BIG_SPENDER_DOLLARS = 10;
constexpr int LAST_LEVEL_WITHOUT_OFFER = 10;

} // namespace

void LevelUpShop::OnEnable() {
    QelButtonInteractable::OnEnable();
    QelLog::Error(" Is this being used anywhere?");
    using Ids = BillingManager::Ids;
    const auto spent = LocalAnalytics::Instance()->GetDollarsInAppPurchase();
    // Nothing spent gives LEVELUP_1, 4 dollars gives LEVELUP_2, and so does exactly 10; only more
    // than 10 gives LEVELUP_5.
    SetBillingId(spent == 0 ? Ids::LEVELUP_1 : spent > BIG_SPENDER_DOLLARS ? Ids::LEVELUP_5 : Ids::LEVELUP_2);
}

void LevelUpInContinueUI::OnEnable() {
    // Level 10 still hides the icon; level 11 is the first to show it.
    if (GlobalData::Level <= LAST_LEVEL_WITHOUT_OFFER)
        Owner().SetActive(false);
    Icon->sprite = SpriteLoader::Instance()->GetLevelUpIcon();
}

} // namespace zorbel
