/*
 * Shows or hides a panel when the tab changes, through its `TweenMe` if it has one and at once
 * otherwise.
 */
#include "presentation/themes/TabVisibilityItem.h"

#include "foundation/ui/tweens/TweenMe.h"

namespace zorbel {

COMPONENT(TabVisibilityItem);

void TabVisibilityItem::TabValueChanged(TabManager::TabType tab) {
    const auto tween = GetComponent<TweenMe>();
    if (!tween) {
        Owner().SetActive(IsItMe(tab));
        return;
    }
    if (IsItMe(tab)) {
        Owner().SetActive(true);
        tween->Show();
    } else if (Owner().IsActiveSelf()) {
        tween->CloseDisable();
    }
}

} // namespace zorbel
