#pragma once

#include "foundation/ui/dialogs/IQelDialog.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelPivot.h"
#include "platform/render/Sprite.h"

namespace zorbel {

class PlaneTweener;

/// What the dialog views share. Only a view's first result counts; then it closes and destroys itself. It needs a
/// `PlaneTweener` on its object.
class QelDialogView : public Component, public IQelDialog {
public:
    Event<const std::string&> Closed;

    void SubscribeClosed(const Object* owner, Subscriber subscriber) override;
    void ButtonClicked(const std::string& text);
    /// The close button's action: the result is the empty text.
    void ClosePressed() { ButtonClicked(""); }
    ACTIONS(ButtonClicked, ClosePressed)

protected:
    void OnCreate() override;
    /// Runs ahead of `Closed`.
    virtual void OnResult(const std::string& /*text*/) {}
    void Open(QelPivot pivot);
    /// `ButtonClicked`, for a button to hold.
    Subscriber ResultTaker();

    Ref<PlaneTweener> tweener;

private:
    bool hasResult = false;
};

} // namespace zorbel
