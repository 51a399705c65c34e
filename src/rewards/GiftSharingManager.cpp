/*
 * Deactivates the sharing icon when enabled, because CanAwardGift always returns false.
 */
#include "rewards/GiftSharingManager.h"

namespace zorbel {

COMPONENT(GiftSharingManager);
COMPONENT(GiftSharingIcon);

void GiftSharingIcon::OnEnable() {
    Owner().SetActive(GiftSharingManager::Instance()->CanAwardGift());
}

} // namespace zorbel
