/*
 * Activates the panel before its opening tween, and deactivates the tweener's object from the
 * callback given to the closing one.
 */
#include "presentation/themes/BubbleThemeUI.h"

#include "foundation/ui/tweens/PlaneTweener.h"

namespace zorbel {

COMPONENT(BubbleThemeUI);

void BubbleThemeUI::Show() {
    Owner().SetActive(true);
    myTweener->Show();
}

void BubbleThemeUI::Close() {
    myTweener->Close([this] { myTweener->Owner().SetActive(false); });
}

} // namespace zorbel
