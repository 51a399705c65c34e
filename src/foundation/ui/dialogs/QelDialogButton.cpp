/*
 * Stores a caption and a callback, and on a click hands the one to the other, at once or after
 * `CLICK_DELAY`.
 */
#include "foundation/ui/dialogs/QelDialogButton.h"

#include "foundation/ui/text/QelText.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(QelDialogButton);

namespace {
constexpr float CLICK_DELAY = 0.3f;
}

void QelDialogButton::Set(const std::string& text, std::function<void(const std::string&)> action,
                          bool addDelayForBtnClick) {
    myText->Set(text);
    caption = text;
    // The label may give back another string than it was given, so this is the mark by which
    // `Report` knows an unchanged label.
    captionAsRead = myText->Get();
    onClick = std::move(action);
    addDelayForBtnClickAction = addDelayForBtnClick;
}

void QelDialogButton::SetBg(const Sprite& bg) {
    // An empty sprite keeps the present look.
    if (const auto image = GetComponentInChildren<Image>(); image && bg)
        image->overrideSprite = bg;
}

void QelDialogButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (addDelayForBtnClickAction)
        Tween::DelayUnbound(this, CLICK_DELAY, [this] { Report(); });
    else
        Report();
}

void QelDialogButton::Report() {
    // Reordering a mixed text for Arabic cannot always be undone, and callers compare the result with what they set.
    const std::string shown = myText->Get();
    // If the label still reads as it did after `Set`, the original caption goes out; if it was
    // changed since, the new text does.
    if (onClick)
        onClick(shown == captionAsRead ? caption : shown);
}

} // namespace zorbel
