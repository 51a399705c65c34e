/*
 * Shows one of two warnings, picked at random on each showing, under the app's name, and leaves
 * the movement in and out to the tweener.
 */
#include "shell/dialogs/InternetWarningPopup.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelRandom.h"
#include "localization/TextStrings.h"
#include "platform/device/AppInfo.h"

namespace zorbel {

COMPONENT(InternetWarningPopup);

void InternetWarningPopup::Show() {
    desc->Set(
        TextStrings::Get(QelRandom::getRandomBool() ? TextId::ID_NOINTERNET_WARNING1 : TextId::ID_NOINTERNET_WARNING2));
    title->Set(AppInfo::NAME);
    tweener->Show();
}

void InternetWarningPopup::Close() {
    // The callback holds its own Ref to the object, so the destroying is left to the tweener's
    // close and needs nothing from this component.
    tweener->Close([object = Ref(&Owner())] { Destroy(object); });
}

} // namespace zorbel
