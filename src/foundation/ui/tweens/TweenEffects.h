#pragma once

#include "foundation/ui/text/QelText.h"

#include <optional>

namespace zorbel {

/// Turns its image black when enabled and fades it away, to open a scene.
class TweenImageAlpha : public Component {
private:
    void OnEnable() override;
};

/// A label that, when enabled, counts up to the whole number that it shows.
class TweenNumber : public QelText {
public:
    static float GetTweenTime(int value);

protected:
    void OnEnable() override;
};

/// Blinks a label, such as "Tap to continue".
class TweenBlinkGO : public Component {
public:
    MaybeRef<Label> tapToContinue;
    FIELDS(tapToContinue)

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<int> tweenID;
};

} // namespace zorbel
