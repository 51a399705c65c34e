#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Opens and shuts a drawer by its width or height, in real time.
class TweenSize : public Component {
public:
    MEMBER_ENUM(ToTween, Width, Height);

    /// The shown and the hidden size.
    int final = 0;
    int start = 0;
    float time = 0;
    ToTween toTween = ToTween::Width;
    bool tweenOnEnable = false;
    FIELDS(final, start, time, toTween, tweenOnEnable)

    /// These two answer how many seconds it will take.
    float Show(bool animated, Action onComplete = {});
    float Hide(bool animated, Action onComplete = {});
    float ShowAnimated() { return Show(true); }
    float HideAnimated() { return Hide(true); }
    ACTIONS(ShowAnimated, HideAnimated)

    bool IsVisible() const;
    void Initialize() { SetVal(start); }
    void SetVal(float size);

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    float Resize(bool showing, bool animated, Action onComplete);
};

} // namespace zorbel
