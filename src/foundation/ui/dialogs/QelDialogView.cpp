/*
 * Carries a dialog from opening to its single result. Buttons hold the function from
 * `ResultTaker`, which leads to `ButtonClicked`; that informs the subclass, then the subscribers,
 * and starts the closing last.
 */
#include "foundation/ui/dialogs/QelDialogView.h"

#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/scene/RectTransform.h"

namespace zorbel {

COMPONENT(QelDialogView);

void QelDialogView::OnCreate() {
    tweener = GetComponent<PlaneTweener>();
    Owner().SetActive(false);
}

void QelDialogView::SubscribeClosed(const Object* owner, Subscriber subscriber) {
    if (subscriber)
        Closed.Add(owner, std::move(subscriber));
}

void QelDialogView::Open(QelPivot pivot) {
    if (pivot != QelPivot::None)
        Owner().EnsureRect().SetPivot(QelExtensions::ToVector2(pivot));
    tweener->Show();
}

IQelDialog::Subscriber QelDialogView::ResultTaker() {
    return [self = Ref(this)](const std::string& text) {
        // A delayed click may arrive when the view is gone.
        if (self)
            self->ButtonClicked(text);
    };
}

void QelDialogView::ButtonClicked(const std::string& text) {
    // Set before anything is called, so a subscriber that clicks again from within `Closed` causes
    // no second result.
    if (std::exchange(hasResult, true))
        return;
    OnResult(text);
    Closed.Raise(text);
    if (tweener)
        tweener->CloseDestroy();
}

} // namespace zorbel
