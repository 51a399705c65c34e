#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class QelText;
class TweenMe;

/// Shows a text for a while, with an opening and a closing animation.
class CustomTextEffect : public Component {
public:
    Ref<QelText> text;
    Ref<TweenMe> tween;
    FIELDS(text, tween)

    void Show(const std::string& message, float duration, Action onClosed = {});
};

} // namespace zorbel
