#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <string>

namespace zorbel {

class QelText;

/// A dialog's button, which reports its caption.
class QelDialogButton : public QelButtonInteractable {
public:
    Ref<QelText> myText;
    FIELDS(myText)

    /// With the delay, the report follows the click by 0.3 s of game time.
    void Set(const std::string& text, std::function<void(const std::string&)> action, bool addDelayForBtnClick = false);
    void SetBg(const Sprite& bg);
    void OnClick() override;

private:
    void Report();

    std::function<void(const std::string&)> onClick;
    std::string caption;
    std::string captionAsRead;
    bool addDelayForBtnClickAction = false;
};

} // namespace zorbel
